#include "learning/ExperienceBase.h"

namespace tholex {

PositionRecord* ExperienceBase::FindEntry(const PositionRecord& key) {
    for (PositionRecord& e : entries_) {
        if (e.column == key.column && e.cells == key.cells) return &e;
    }
    return nullptr;
}

void ExperienceBase::Append(const PositionRecord& record) { entries_.push_back(record); }

void ExperienceBase::Remove(PositionRecord* entry) {
    entries_.erase(entries_.begin() + (entry - entries_.data()));
}

void ExperienceBase::KeepFirst() {
    if (entries_.empty()) {
        entries_.push_back(ZeroRecord());
    } else {
        entries_.resize(1);
    }
}

}  // namespace tholex
