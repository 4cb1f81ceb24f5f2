#pragma once

#include <QStringList>
#include <map>
#include <string>

#include "lumarex/lumarex.h"
#include "support/demo_phantom.h"

/// The series that the example shows: those of the folders it was given, or else phantoms. Each is loaded
/// once, and stays allocated while views show it.
class Study {
public:
    explicit Study(QStringList folders) : m_folders(std::move(folders)) {}
    Study(const Study&) = delete;
    ~Study();

    /// The series of the folder given in that place. With no folders at all it is the phantom's.
    /// Throws with a message for the user when there is no such folder or it holds no images.
    MED_STRUCT_SERIES* Series(int place = 0, const support::Phantom& phantom = support::DemoCt());
    int FolderCount() const { return static_cast<int>(m_folders.size()); }

private:
    QStringList m_folders;
    std::map<std::string, MED_STRUCT_SERIES> m_loaded;
};
