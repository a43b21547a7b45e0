#pragma once

#include "failure.h"

#include <QString>

#include <cstdint>
#include <variant>

// How a window drives a component: by member number, with at most one argument and no result.
class Dispatch {
public:
    using Member = std::int32_t;
    using NoArgument = std::monostate;
    using Argument = std::variant<NoArgument, std::int32_t, QString>;

    virtual ~Dispatch() = default;

    // Throws Failure for an unknown member or a wrong argument.
    virtual void invoke(Member member, const Argument& argument) = 0;

    void call(Member member) { invoke(member, NoArgument{}); }

protected:
    template <typename Expected>
    static const Expected& expect(const Argument& argument)
    {
        if (const auto* value = std::get_if<Expected>(&argument))
            return *value;
        throw Failure("استُدعي المكوّن بقيمة غير صالحة.");
    }

    static Failure unknownMember(Member member) { return Failure(QString("المكوّن لا يعرف الأمر رقم %1.").arg(member)); }
};
