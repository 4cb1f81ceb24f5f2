/*
 * Loads each DICOM series when it is first asked for and keeps it until the study is destroyed.
 * Without folders, a phantom is written to a temporary folder and loaded the same way.
 */
#include "study.h"

#include <stdexcept>

Study::~Study() {
    for (auto& [name, series] : m_loaded) KV_ReleaseMedSeries(&series);
}

MED_STRUCT_SERIES* Study::Series(int place, const support::Phantom& phantom) {
    const bool isPhantom = m_folders.isEmpty();
    // Asking for place 1 with one folder reports that 2 are needed.
    if (!isPhantom && place >= m_folders.size())
        throw std::runtime_error("this view needs " + std::to_string(place + 1) + " folders");

    const std::string name = isPhantom ? phantom.modality + " phantom " + std::to_string(phantom.seriesNumber)
                                       : m_folders[place].toStdString();
    // Creates an empty entry for a new name. A count of 0 means not loaded, so a failed load is
    // tried again next time.
    MED_STRUCT_SERIES& series = m_loaded[name];
    if (series.count > 0) return &series;

    if (isPhantom) {
        const support::TempFolder files;
        phantom.Write(files.Path());
        KV_LoadDicomSeries(QString(files.c_str()).toStdU16String().c_str(), &series);
    } else {
        KV_LoadDicomSeries(m_folders[place].toStdU16String().c_str(), &series);
    }
    if (series.count == 0) throw std::runtime_error("no DICOM images found in " + name);
    return &series;
}
