/// The eight functions that the viewer binds at run time. It includes this header without linking the
/// toolkit, and types each pointer as `decltype(&pymCpr)` and so on.
///
/// None keeps state between calls. A missing or empty argument gives the function's failure value; an image
/// record is empty when it has no samples, or fewer than one column, row or slice. Memory that cannot be had
/// throws std::bad_alloc, and nothing else is thrown.
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

/// The result of a reformation.
enum PymStatus : int32_t {
    PymStatus_Done = 0,
    PymStatus_Degenerate = 1,  ///< A direction was too short to normalise.
    PymStatus_BadInput = 2,
};

/// How a curved reformation unrolls the volume. Every value but 3 counts as straight.
enum PymCprKind : int32_t {
    PymCprKind_Stretched = 3,  ///< All columns run along one direction; the path keeps its shape.
    PymCprKind_Straight = 4,   ///< Each column crosses the path, which becomes the centre line.
};

enum PymSlabMode : int32_t {
    PymSlabMode_Maximum = 0,
    PymSlabMode_Minimum = 1,
    PymSlabMode_Mean = 2,
};

KIT_BEGIN_C

/// Curved planar reformation of a 16-bit volume along a spline through at least 3 control points.
///
/// `orientation` is a 3x3 matrix, row after row, whose columns are the horizontal axis, vertical axis and
/// normal of the view that the path was drawn on, in the volume's frame. `angle` turns the sampling direction
/// (radians). The image has at most `maxCount` columns, `aspect` rows per column and square pixels of the
/// volume's smallest spacing, or larger ones when `maxCount` requires. A slab of at most half a pixel is
/// none.
///
/// On success `output` points at new 16-bit samples (the caller's to release; earlier ones are not freed) and
/// `markers` gains points in millimetres on that image: the control points of a stretched image, or the two
/// ends of a straight one's centre line. `preparedOut` receives the path with one point a column, and
/// `frameOut` a 4x4 matrix, row after row, whose columns are the sampling direction, the path's direction,
/// their cross product and the first sample's position. Returns a PymStatus: PymStatus_BadInput, with nothing
/// written, for a volume that is empty or not 16-bit (PYM::ImageType_Int16).
KIT_API int pymCpr(const double orientation[9], PymPath path, float angle, const PymImage* volume,
                   double aspect, int maxCount, int kind, int slabMode, float slabThickness, PymImage* output,
                   std::vector<PymPoint2F>* markers, PymPath* preparedOut, float frameOut[16]);

/// Three cross-sections, each `length` millimetres high, at `positions` millimetres along a prepared path.
///
/// `path`, `frame`, `angle` and `kind` are those of the pymCpr call. The caller gives the three planes one
/// size and no samples, and sets **the first plane's spacing[0] to the path's step**, which is the spacing of
/// pymCpr's image. Each plane gets new 16-bit samples, its spacing and its matrix; its marker list gains the
/// points that show it on pymCpr's image. Returns a PymStatus; planes made before a failure stay made. A
/// volume that is empty or not 16-bit gives PymStatus_BadInput and no plane, though the spacings are set.
KIT_API int pymPartialMPR(const double positions[3], float angle, const PymImage* volume, const PymPath* path,
                          const float frame[16], float length, int kind, PymPlaneImage* plane1,
                          PymPlaneImage* plane2, PymPlaneImage* plane3, std::vector<PymPoint2F>* markers1,
                          std::vector<PymPoint2F>* markers2, std::vector<PymPoint2F>* markers3);

/// Sets the voxels of a 16-bit CT volume that lie under the couch's built-in outline to -1024.
///
/// `matrix` (4x4, row after row) is rigid and maps volume millimetres to the scanner's frame, in which x runs
/// across the couch, y along it and z upward; the couch's lowest point lies `offset` millimetres below that
/// frame's origin. `result` has the volume's size and may be the volume; only blanked voxels are written.
///
/// The outline is that of one couch and is not checked against the samples. The slices must be transverse,
/// with rows that lie level; in any other volume it cuts into the patient. False, with nothing written,
/// unless the volume and the result are 16-bit (PYM::ImageType_Int16), not empty and of one size, and the
/// matrix has an inverse.
KIT_API bool EliminateBedplateB(const PymImage* volume, const double matrix[16], float offset,
                                PymImage* result);

/// Magnifies the first slice of `source` about `centre` (column, row) into windowed grey bytes.
///
/// `dirX` and `dirY` are the screen's rightward and downward directions. Each is multiplied, as a row, by the
/// 3x3 corner of the source's matrix, normalised and written back. The caller's `output->data` has room for
/// the viewport's width x height. A source of 16-bit or float samples is windowed; one of any other kind is
/// read as bytes and not windowed. Returns 0, or 1 when `zoom` is not positive or an argument is missing or
/// empty, such as a source without a slice; then only the directions may have changed.
KIT_API int pymZoom2DGray(double dirX[3], double dirY[3], const PymImage* source, PymImage* output,
                          PymPoint2F centre, const PymRect* viewport, float zoom, int16_t windowWidth,
                          int16_t windowLevel);

/// pymZoom2DGray into RGB bytes, grey for grey. `result->data` has room for the viewport. On failure it
/// returns 1 and writes no pixel.
KIT_API int pymZoom2DGrayRGB(double dirX[3], double dirY[3], const PymImage* source, PymPoint2F centre,
                             const PymRect* viewport, float zoom, int16_t windowWidth, int16_t windowLevel,
                             PymRGB8Image* result);

/// pymZoom2DGray into RGB bytes through a table of one colour for each grey, and fails in the same way.
KIT_API int pymZoom2DGrayLookUpTable(double dirX[3], double dirY[3], const PymImage* source,
                                     const uint8_t table[256][3], PymPoint2F centre, const PymRect* viewport,
                                     float zoom, int16_t windowWidth, int16_t windowLevel,
                                     PymRGB8Image* result);

/// Fits `image` into `width` x `height` pixels of `background`, keeping its proportions, then copies eight
/// regions of `overlay`, scaled alike, to the result's border: row by row from the top left, without the
/// centre. Overlay pixels of the background colour are transparent. `result->data` has room for the size.
KIT_API void pymZoom2DIntegration(const PymRGB8Image* overlay, const PymRGB8Image* image,
                                  const PymRect regions[8], int width, int height, PymRGB8Image* result,
                                  const uint8_t background[3]);

/// Fits `image` in the same way, then draws `texts` in lines `fontHeight` pixels high and, when `rulerStep`
/// (pixels of `image` a division) is positive, a ruler of ten divisions. Needs no display. Returns 0.
KIT_API int pymoverlay2DIntegration(const PymOverlayText* texts, const PymRGB8Image* image, int width,
                                    int height, float rulerStep, int textCount, int fontHeight,
                                    PymRGB8Image* result, const uint8_t background[3]);

KIT_END_C
