#pragma once

#include <string>
#include <vector>

#include "keelbase/series.h"

/// Starts the library: VTK's warnings and errors are no longer shown, in the whole process.
extern "C" KIT_API void init_Mosslib();

namespace KELOLUMAREX {

class SliceList;

/// Turns DICOM files into series: read once, then take series out as often as needed.
///
/// Every read forgets the one before. A file that is not DICOM, lacks a study or series UID or a pixel
/// spacing, has other than 16-bit grey samples, or differs in size from its series' first file is skipped
/// without a message. Samples are rescaled; they stay 16-bit integers when they can, and PET is always float.
/// Of a multi-frame file only NM gives more than the first frame. At most 100 series are kept.
class KIT_API CImageConvertor : public CKeloObject {
public:
    CImageConvertor();
    CImageConvertor(const CImageConvertor&) = delete;
    CImageConvertor& operator=(const CImageConvertor&) = delete;
    virtual ~CImageConvertor();

    /// Reads one series, that of the folder's first usable file by name; subfolders are not entered.
    /// False when `folder` is not a folder. Otherwise there is one series, even if it is empty.
    bool ReadDCMFolder(const char* folder);

    /// Reads every series of the folder for the alignment view. All but PET are marked as CT, every slice
    /// has its own tag table, and an image's centre lies half a pixel further along its rows and columns.
    bool ReadDCMFolderForAlignment(const char* folder);

    /// Reads one file as series 0: one slice, or an NM file's frames as a folder of that file gives them.
    bool ReadDCMFile(const char* path);

    /// Reads the files into one series each, numbered in the order in which they first give a slice.
    bool ReadFileList(const std::vector<std::string>& files);

    /// Not supported: does nothing and returns false.
    bool ReadDCMSet(int count, char** files);

    int GetSeriesCount() const;

    /// Fills the caller's record with a copy of a series, to be freed with `FreeSeries`. For an unknown or
    /// empty series only `count` is written, as 0.
    ///
    /// Parallel slices at different positions ascend along their normal. Others are sorted by instance
    /// number, then in the order read, and reversed when that descends; so images that share one position,
    /// such as the frames of a planar NM file, keep the order they were acquired in.
    void GetSeriesAt(int index, MED_STRUCT_SERIES* series) const;

    /// The same as a new series without holders; null for an unknown or empty series.
    CKeloSeries* GetSeriesAt(int index) const;

    /// Reads a folder and writes its series as three binary volume files: as loaded, resliced along its rows,
    /// and resliced along its columns. False when there is no series or a file cannot be written.
    bool WriteDCMFolderTOBinaryFile(const char* folder, const char* file1, const char* file2,
                                    const char* file3);

    /// Fills the caller's record from a binary volume file. On failure only `count` is written, as 0.
    void ReadBinaryFile(const char* file, MED_STRUCT_SERIES* series);

    /// Imports a file of exactly `dims` (columns, rows, slices) floats as a PET series stacked along world Z.
    /// Values that span less than 1000 are multiplied to span 1000. A new series without holders, or null.
    CKeloSeries* LoadRawDataFile(const int32_t* dims, const double* spacing, const char* file);

    /// Appends the files under `folder`, recursively, sorted by name. With an `extension` (without its point)
    /// only files and subfolders whose names end in it count.
    void getFiles(std::string folder, std::string extension, std::vector<std::string>& files);

private:
    void Clear();

    std::vector<SliceList> m_seriesLists;
};

}  // namespace KELOLUMAREX
