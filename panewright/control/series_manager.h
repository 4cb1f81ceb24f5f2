/// Turns a host's records, folders and raw files into the series that views show.
#pragma once

#include "control/pym_functions.h"
#include "keelbase/series.h"

namespace KELOLUMAREX {

/// Keeps no series itself: one that no view takes goes with the reference returned. That is empty on failure.
class CSeriesManager : public CKeloObject {
public:
    static CSeriesManager& GetInstance();

    /// The series shares the record's slices and volume, which the host keeps while any view shows them.
    SeriesRef LoadDCM(const MED_STRUCT_SERIES* record);
    /// The folder's first series.
    SeriesRef LoadDCM(const char* folder);
    SeriesRef LoadRawData(const int dims[3], const double spacing[3], const char* file);

    /// Sets the couch to air in the series' own volume, when the toolkit finds one below the body that
    /// touches nothing of it: otherwise nothing changes. Only for 16-bit CT, and only with the toolkit.
    void EliminateBedplate(CKeloSeries* series) const;

private:
    CSeriesManager() = default;

    PymFunctions toolkit;
};

}  // namespace KELOLUMAREX
