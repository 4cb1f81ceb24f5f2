/*
 * Forwards pixel unit, dose range and conversion requests to the shared controller. The fusion
 * functions lead to controller methods of their own, so a change to one pair has to be made to the
 * other as well.
 */
#include "src/flat.h"

#include "lumarex/units.h"

void KV_SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    Call(&CLumarexController::SetPixelUnit, viewId, unit);
}

void KV_GetPixelUnit(int viewId, KVE_PixelWWWLUnit* unit) {
    Call(&CLumarexController::GetPixelUnit, viewId, unit);
}

void KV_SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    Call(&CLumarexController::SetFusionPixelUnit, viewId, unit);
}

void KV_GetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit* unit) {
    Call(&CLumarexController::GetFusionPixelUnit, viewId, unit);
}

void KV_SetPETDoseRange(int viewId, double low, double high) {
    Call(&CLumarexController::SetPETDoseRange, viewId, low, high);
}

void KV_SetFusionPETDoseRange(int viewId, double low, double high) {
    Call(&CLumarexController::SetFusionPETDoseRange, viewId, low, high);
}

// Both units have the same type, so swapping from and to compiles and converts the wrong way. A
// result of 0 can also mean a null output or an exception, and then the outputs may be unwritten.
int KV_ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level, KVE_PixelWWWLUnit to,
                         double* widthOut, double* levelOut) {
    return Call(&CLumarexController::ConvertWWWLByUnit, viewId, from, width, level, to, widthOut, levelOut);
}

int KV_ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                 KVE_PixelWWWLUnit to, double* lowOut, double* highOut) {
    return Call(&CLumarexController::ConvertPETDoseRangeByUnit, viewId, from, low, high, to, lowOut, highOut);
}

// Takes a series instead of a viewId, so no view is named; an exception comes back as 0.
int KV_ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit) {
    return Call(&CLumarexController::ValidateUnit, series, unit);
}
