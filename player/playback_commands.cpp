#include "playback_commands.h"

#include "platform/stream/streaming_component.h"

void playRecitation(Dispatch& component, const TextSource& reciterText, const TextSource& suraText)
{
    lookUpRecitation(reciterText, suraText, [&](const CatalogueEntry& entry) {
        if (entry.suraNumber == 1) {
            component.invoke(StreamingComponent::sourceMember, entry.streamAddress);
            component.call(StreamingComponent::stopMember);
        } else {
            component.call(StreamingComponent::stopMember);
            component.invoke(StreamingComponent::sourceMember, entry.streamAddress);
        }
        component.call(StreamingComponent::playMember);
    });
}

void pauseRecitation(Dispatch& component)
{
    component.call(StreamingComponent::pauseMember);
}

void stopRecitation(Dispatch& component)
{
    component.call(StreamingComponent::stopMember);
}
