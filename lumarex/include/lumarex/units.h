/// The units in which PET values are shown and given: activity concentrations and SUVs.
///
/// A view shows only units that `KV_ValidateUnit` accepts for its series. The conversions do not check: where
/// a series lacks what a unit needs, they pass its values unconverted. Ask `KV_ValidateUnit` before offering
/// a unit.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Only a view of a PET series takes a unit, and only one that `KV_ValidateUnit` accepts for the series;
/// otherwise the view keeps its unit. A view of several panes takes it only where its panes take it. A view
/// starts with SUV by body weight where that is valid, else with kBq/ml where that is valid, else with the
/// samples; the dynamic PET browser starts with kBq/ml. A view of any other image shows its samples.
KIT_API void KV_SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit);

/// Reads the unit in which the view shows its values: for a view of several panes, the one its panes show.
KIT_API void KV_GetPixelUnit(int viewId, KIT_REF(KVE_PixelWWWLUnit) unit);

/// Sets a PET fusion image's unit, as `KV_SetPixelUnit` does. A new fusion series keeps the unit where it can
/// give it, and otherwise starts as a view does.
KIT_API void KV_SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit);

/// Reads the fusion image's unit.
KIT_API void KV_GetFusionPixelUnit(int viewId, KIT_REF(KVE_PixelWWWLUnit) unit);

/// Shows the values from `low` to `high` of a PET image, in its unit: of the fusion image if there is one. In
/// KVEPixelUnitBase the two are a window's width and level instead. On an NM image only high - low counts: it
/// scales the series' own range. The window that results is kept exactly, not cut to whole sample values, so
/// that a range of 0 to 0.6 shows on samples stored as SUVs. An alignment view ignores it.
KIT_API void KV_SetPETDoseRange(int viewId, double low, double high);

/// The same for the view's fusion image, whatever its modality.
KIT_API void KV_SetFusionPETDoseRange(int viewId, double low, double high);

/// Converts a window between two units of the view's PET series. Answers 1 when the values changed. With
/// KVEPixelUnitBase on either side, or another modality, they are copied.
KIT_API int KV_ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level,
                                 KVE_PixelWWWLUnit to, KIT_REF(double) widthOut, KIT_REF(double) levelOut);

/// Converts two values between any two units of the view's PET series. Answers 1 when they changed. Another
/// modality leaves the outputs alone.
KIT_API int KV_ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                         KVE_PixelWWWLUnit to, KIT_REF(double) lowOut,
                                         KIT_REF(double) highOut);

/// 1 exactly when a view of the series takes the unit, otherwise 0. Stored values (unit 0) are valid for
/// every series; the other units only for PET whose samples' meaning is known. Samples in Bq/ml have kBq/ml
/// and uCi/ml, samples stored as SUVs their body-weight SUV. From the one to the other the header needs the
/// weight and the dose, and, unless Decay Correction is "ADMIN", what decays the dose to the time the samples
/// refer to: a half life above 0, and an injection time and a reference time that are valid DICOM times and
/// dates (docs/loading.md). The lean-weight and surface SUVs also need the height (and lean weight sex "M" or
/// "F"). The dose, the half life, the height and the weight count only where the tag table's text is a DICOM
/// decimal string, such as "70" or "3.6808E+08"; "70kg" or "1,5" is none. A table without a text for the
/// weight has that of `patientWeight`. The loader reads each of them, and every time, from the file's whole
/// value: a NUL followed by anything but NULs and spaces makes it none, and where the table's 72 bytes would
/// read otherwise, it writes a text that reads as the whole value. The reference time is the Series Date and
/// Time that the loader states. A scan's times hold as their dates write them where they can be one scan's,
/// with its series at most 3 hours before the first frame; where they cannot, they are placed by their time
/// of day and dated only by a date that a time writes itself, and a scan is never torn in two. A series after
/// the first frame, or more than 10 minutes before the injection, is a later reconstruction's, whose
/// reference comes from the first frame or GE's scan start nearest it; an injection dated after the scan or
/// more than 10 half-lives before it has its date set aside as shifted. Samples without decay correction
/// ("NONE") that the loader corrected say "START"; those it could not correct keep "NONE" and have no SUV: of
/// one moment they still have kBq/ml and uCi/ml, of several moments or past a float's range they are of
/// unknown meaning. CT, MR and NM have their stored values only.
KIT_API int KV_ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit);

KIT_END_C
