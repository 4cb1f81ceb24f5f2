using System;
using System.Runtime.InteropServices;

namespace VistrelInterop
{
    /// <summary>
    /// The viewer for managed hosts. A <c>windowHandle</c> is the view id that a creation call returned; an id
    /// of no view does nothing. Call everything on the thread that owns the host's windows.
    /// </summary>
    public class LumarexWrapper
    {
        /// <summary>A double click of the right button in a view given to <see cref="SetCallBack"/>.</summary>
        public event Action OnMouseDBClicked;

        /// <summary>Makes the view raise this instance's event. The instance then lives for ever.</summary>
        public void SetCallBack(int windowHandle)
        {
            StatusNotifyCallBackDelegate callback = StatusNotifyCallBack;
            GCHandle.Alloc(callback);  // The viewer never says when it has let go of the pointer.
            Native.KV_SetStatusNotifyCallBack(windowHandle, Marshal.GetFunctionPointerForDelegate(callback));
        }

        void StatusNotifyCallBack(KVE_StatusNotify status, int windowHandle, ulong param, ulong additionalParam)
        {
            if (status == KVE_StatusNotify.KVE_Status_MouseDBClick) OnMouseDBClicked?.Invoke();
        }

        // Views

        /// <summary>Comes first. Says whether OpenGL 3.2 is on offer; drawing does not depend on it.</summary>
        public static bool Initialize() => Native.KV_Initialize() != 0;

        /// <summary>A hidden 2-D browser inside a <c>Control.Handle</c>: its id, or -1.</summary>
        public static int CreateBrowser(IntPtr windowSafeHWND) => Native.KV_CreateBrowser(windowSafeHWND);

        /// <summary>A hidden orthogonal MPR view: its id, or -1.</summary>
        public static int CreateMPRBrowser(IntPtr windowSafeHWND) => Native.KV_CreateOrthoMPR(windowSafeHWND);

        /// <summary>A hidden PET/CT fusion view: its id, or -1.</summary>
        public static int CreateFusionBrowser(IntPtr windowSafeHWND) => Native.KV_CreateFusionView(windowSafeHWND);

        /// <summary>Places the view in its parent, in pixels, and shows it.</summary>
        public static void MoveView(int windowHandle, int left, int top, int width, int height)
        {
            Native.KV_MoveView(windowHandle, left, top, width, height);
            Native.KV_ShowView(windowHandle);
        }

        public static void ShowView(int windowHandle) => Native.KV_ShowView(windowHandle);
        public static void ResetView(int windowHandle) => Native.KV_ResetView(windowHandle);
        public static void Render(int windowHandle) => Native.KV_Render(windowHandle);
        public static void RemoveView(int windowHandle) => Native.KV_RemoveView(windowHandle);
        public static void RemoveAll() => Native.KV_RemoveAll();
        public static void SetLayout(int windowHandle, KVELayout layout) => Native.KV_SetLayout(windowHandle, layout);

        /// <summary>
        /// Carries out an item of the view's context menu, an id from 1000 to 1076, as a choice from that menu
        /// for the left button. It takes effect at the next pump of events, not during this call; another id
        /// does nothing.
        /// </summary>
        public static void PostViewCommand(int windowHandle, int command) =>
            Native.KH_PostViewCommand(windowHandle, command);

        /// <summary>Captures all panes of the view into <paramref name="result"/>.</summary>
        public static void CaptureView(int windowHandle, ref KVSCaptureView result)
        {
            var capture = new Native.Capture { width = result.width, height = result.height };
            Native.KV_CaptureView(windowHandle, Native.WholeView, ref capture);
            if (capture.pixel == IntPtr.Zero) capture = new Native.Capture();
            try
            {
                result.pixel = capture.pixel == IntPtr.Zero ? null : Colours(capture);
                result.width = capture.width;
                result.height = capture.height;
                result.count = capture.count;
            }
            finally
            {
                Native.KH_FreeCapture(ref capture);
            }
        }

        static KVSColor[] Colours(Native.Capture capture)
        {
            var colours = new KVSColor[capture.width * capture.height];
            var bytes = new byte[3 * colours.Length];
            Marshal.Copy(capture.pixel, bytes, 0, bytes.Length);
            for (int i = 0; i < colours.Length; ++i)
                colours[i] = new KVSColor { r = bytes[3 * i], g = bytes[3 * i + 1], b = bytes[3 * i + 2] };
            return colours;
        }

        // Data

        /// <summary>Shows the first series of a DICOM folder, and prints the folder's name.</summary>
        public static void SetViewDataFromFolder(int windowHandle, string folder)
        {
            Native.KV_SetViewData(windowHandle, folder);
            Console.WriteLine(folder);
        }

        /// <summary>Reads the first series of a folder. Give it back with <see cref="ReleaseMedSeries"/>.</summary>
        public static IntPtr LoadDicomSeries(string folder)
        {
            IntPtr series = NewSeries();
            Native.KV_LoadDicomSeries(folder, series);
            return series;
        }

        /// <summary>As <see cref="LoadDicomSeries"/>, from a list of files.</summary>
        public static IntPtr LoadDicomFileList(string[] files)
        {
            IntPtr series = NewSeries();
            Native.KH_LoadDicomFileList(files, files.Length, series);
            return series;
        }

        static IntPtr NewSeries()
        {
            IntPtr series = Native.KH_NewSeries();
            if (series == IntPtr.Zero) throw new OutOfMemoryException();
            return series;
        }

        /// <summary>Shows a loaded series, which must not be released while it is shown.</summary>
        public static void SetSeries(int windowHandle, IntPtr intPtr) => Native.KV_SetSeries(windowHandle, intPtr);

        /// <summary>Lays a loaded series, as a rule the PET, over the main one.</summary>
        public static void SetFusionSeries(int windowHandle, IntPtr intPtr) =>
            Native.KV_SetFusionSeries(windowHandle, intPtr);

        /// <summary>Frees the slices. The record itself stays valid, and empty.</summary>
        public static void ReleaseMedSeries(IntPtr seriesPtr) => Native.KV_ReleaseMedSeries(seriesPtr);

        public static void ClearViewData(int windowHandle) => Native.KV_ClearViewData(windowHandle);

        // Slices and camera

        public static void SetViewOrientation(int windowHandle, KVEViewOrientation orientation) =>
            Native.KV_SetViewOrientation(windowHandle, orientation);

        /// <summary>Shows that slice, counted from 0.</summary>
        public static void SetSliceIndex(int windowHandle, int index) => Native.KV_SetSliceIndex(windowHandle, index);

        /// <summary>The slice shown; 0 for a view that has no single index.</summary>
        public static int GetSliceIndex(int windowHandle)
        {
            int index = 0;
            Native.KV_GetSliceIndex(windowHandle, ref index);
            return index;
        }

        /// <summary>In millimetres; 0 shows single slices.</summary>
        public static void SetSlabThickness(int windowHandle, double thickness) =>
            Native.KV_SetSlabThickness(windowHandle, thickness);

        /// <summary>0 maximum, 1 mean, 2 minimum.</summary>
        public static void SetSlabStatisticMode(int windowHandle, int mode) =>
            Native.KV_SetSlabStatisticMode(windowHandle, mode);

        public static void FlipX(int windowHandle) => Native.KV_FlipX(windowHandle);
        public static void FlipY(int windowHandle) => Native.KV_FlipY(windowHandle);
        public static void Rotate(int windowHandle, int angleInDegree) => Native.KV_Rotate(windowHandle, angleInDegree);

        // Window, units and colour

        /// <summary>Window width and level, in stored values.</summary>
        public static void SetWWWL(int windowHandle, int ww, int wl) => Native.KV_SetWWWL(windowHandle, ww, wl);

        public static void GetWWWL(int windowHandle, ref int ww, ref int wl)
        {
            int width = 0, level = 0;
            Native.KV_GetWWWL(windowHandle, ref width, ref level);
            ww = width;
            wl = level;
        }

        public static void SetDefaultWWWL(int windowHandle) => Native.KV_SetDefaultWWWL(windowHandle);

        /// <summary>The range that the colour table spans, in the view's pixel unit.</summary>
        public static void SetPETDoseRange(int windowHandle, double min, double max) =>
            Native.KV_SetPETDoseRange(windowHandle, min, max);

        /// <summary>Converts a range for the view's series. A negative minimum comes back as 0.</summary>
        public static void ConvertPETDoseRangeByUnit(
            int windowHandle, KVEPixelWWWLUnit intputUnit, double intputMin, double intputMax,
            KVEPixelWWWLUnit outputUnit, ref double outputMin, ref double outputMax)
        {
            double min = 0, max = 0;
            Native.KV_ConvertPETDoseRangeByUnit(
                windowHandle, intputUnit, intputMin, intputMax, outputUnit, ref min, ref max);
            outputMin = min <= 0 ? 0 : min;
            outputMax = max;
        }

        public static void SetPixelWWWLUnit(int windowHandle, KVEPixelWWWLUnit unit) =>
            Native.KV_SetPixelUnit(windowHandle, unit);

        public static void GetPixelWWWLUnit(int windowHandle, ref KVEPixelWWWLUnit unit)
        {
            var answer = KVEPixelWWWLUnit.KVEPixelUnitBase;
            Native.KV_GetPixelUnit(windowHandle, ref answer);
            unit = answer;
        }

        public static void SetLookupTable(int windowHandle, KVELookupTable table) =>
            Native.KV_SetLookupTable(windowHandle, table);

        /// <summary>A colour table of the host's own: 256 reds, then 256 greens, then 256 blues.</summary>
        public static void SetLookupTable2(int windowHandle, byte[] table) =>
            Native.KV_SetLookupTable2(windowHandle, Interleaved(table));

        /// <summary>As <see cref="SetLookupTable2"/>, for the fusion series.</summary>
        public static void SetFusionLookupTable2(int windowHandle, byte[] table) =>
            Native.KV_SetFusionLookupTable2(windowHandle, Interleaved(table));

        static Native.LookupTable Interleaved(byte[] planar)
        {
            const int entries = Native.LookupTable.Entries;
            var bytes = new byte[3 * entries];
            for (int i = 0; i < bytes.Length; ++i) bytes[i] = planar[i % 3 * entries + i / 3];
            return new Native.LookupTable { bytes = bytes };
        }

        public static void SetOpacityMode(int windowHandle, KVEOpacityMode mode) =>
            Native.KV_SetOpacityMode(windowHandle, mode);

        // Mouse and regions of interest

        public static void SetBrowserViewMouseAction(
            int windowHandle, KVEMouseButton button, KVEBrowserMouseAction action) =>
            Native.KV_SetBrowserViewMouseAction(windowHandle, button, action);

        public static void SetMPRBrowserViewMouseAction(
            int windowHandle, KVEMouseButton button, KVEMPRMouseAction action) =>
            Native.KV_SetMPRViewMouseAction(windowHandle, button, action);

        public static void SetFusionViewMouseAction(
            int windowHandle, KVEMouseButton button, KVEFusionMouseAction action) =>
            Native.KV_SetFusionViewMouseAction(windowHandle, button, action);

        /// <summary>Lets the user draw that shape with the left button.</summary>
        public static void CreateROI(int windowHandle, KVEROIType type) => Native.KV_CreateROI(windowHandle, type);

        public static void RemoveSelectedRoi(int windowHandle) => Native.KV_RemoveSelectedROI(windowHandle);
        public static void RemoveAllRoi(int windowHandle) => Native.KV_RemoveAllROI(windowHandle);

        // What is drawn over the image

        public static void ShowRuler(int windowHandle, bool show) => Native.KV_ShowRuler(windowHandle, show);

        public static void ShowOverlay(int windowHandle, bool show)
        {
            if (show) Native.KV_ShowOverlay(windowHandle);
            else Native.KV_HideOverlay(windowHandle);
        }

        public static void SetMPRAxisVisibility(int windowHandle, bool show) =>
            Native.KV_SetMPRAxisVisibility(windowHandle, show);

        public static void SetFusionCrosslineVisibility(int windowHandle, bool visible) =>
            Native.KV_SetFusionCrosslineVisibility(windowHandle, visible);

        // Cine

        public static void MoviePlay(int windowHandle) => Native.KV_CineStart(windowHandle);
        public static void MovieStop(int windowHandle) => Native.KV_CineStop(windowHandle);
        public static void MoviePause(int windowHandle) => Native.KV_CinePause(windowHandle);
        public static void MoviePauseResume(int windowHandle) => Native.KV_CinePauseResume(windowHandle);

        /// <summary>The first and last slice that play, and the step between them.</summary>
        public static void MovieRange(int windowHandle, int begin, int end, int step) =>
            Native.KV_CineRange(windowHandle, begin, end, step);
    }
}
