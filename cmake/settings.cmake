# The hosts and the e-mail address that are compiled into the program. The defaults are reserved names that serve nothing.

set(hostLabel "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
set(hostName "${hostLabel}(\\.${hostLabel})*")

function(setting name default meaning pattern form)
    set(${name} "${default}" CACHE STRING "${meaning}")
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be ${form}, but is \"${${name}}\".")
    endif()
endfunction()

function(host_setting name default meaning)
    setting(${name} "${default}" "${meaning}" "${hostName}" "a bare ASCII host name (no scheme, port or path)")
endfunction()

host_setting(QURAN_ARCHIVE_HOST archive.example "Archive host (reciters 1, 2 and 5)")
host_setting(QURAN_ARCHIVE_SECOND_SERVER server2.archive.example "Second server of the archive (reciter 3)")
host_setting(QURAN_SECOND_ARCHIVE_HOST second-archive.example "Second archive host (reciter 4)")
host_setting(QURAN_LIBRARY_SITE_HOST library.velmarin.example "Library site's host")
host_setting(QURAN_MAIN_SITE_HOST www.velmarin.example "Main site's host")
host_setting(QURAN_SEMINARY_SITE_HOST seminary.velmarin.example "Seminary site's host")
setting(QURAN_MAKER_EMAIL info@velmarin.example "Maker's e-mail address"
        "[A-Za-z0-9._%+'-]+@${hostName}" "a plain ASCII e-mail address")
