// Publishes a record whose one field is the entity that it concerns: `PublishAbout<ProducerStarEvent>(producer)`.
#pragma once

#include "core/events/entity_event_system.h"

namespace game {

template <class Event, class Subject>
void PublishAbout(Subject& subject) {
    EntityEventSystem::Publish(subject.DomainScene(), Event{subject});
}

}  // namespace game
