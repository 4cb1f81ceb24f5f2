/// How the bridge's own sources send commands and post messages.
#pragma once

#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

inline DisplayWorldPoint AtDisplayPoint(windowing::Point display) {
    return {.display = {static_cast<double>(display.x), static_cast<double>(display.y)}};
}

template <class... Items>
bool CViewAgency::Send(ViewCommand command, Items... items) {
    if constexpr (sizeof...(Items) == 0) {
        return SendBuffer(command, nullptr);
    } else {
        // The items are stored in argument order, which has to match what the command expects. The
        // buffer lives only for the call.
        CHybirdData data = CHybirdData::Of(items...);
        return SendBuffer(command, &data);
    }
}

template <class... Answers>
std::optional<std::tuple<Answers...>> CViewAgency::Ask(ViewCommand command) {
    CHybirdData data;
    if (!SendBuffer(command, &data)) return std::nullopt;
    return ReadItems<Answers...>(data);
}

// The outcome of the command is dropped, so a caller cannot tell a refusal from an answer. Where
// that matters, as in NotifyCamera, use Send with a record of your own.
template <class Record>
Record CViewAgency::Fill(ViewCommand command, Record record) {
    Send(command, &record);
    return record;
}

template <class... Items>
void CViewAgency::Post(ViewMessageKind kind, Items... items) {
    if (view_ && RenderView()) SendMessageFrom(*view_, kind, items...);
}

}  // namespace KELOLUMAREX
