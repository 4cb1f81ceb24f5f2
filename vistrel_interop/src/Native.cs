using System;
using System.Runtime.InteropServices;

namespace VistrelInterop
{
    /// <summary>The flat functions that the wrapper calls, and the records they take.</summary>
    internal static class Native
    {
        const string Viewer = "Lumarex";
        const string Host = "LumarexHost";
        const CallingConvention Cdecl = CallingConvention.Cdecl;

        public const int WholeView = 0;

        [StructLayout(LayoutKind.Sequential)]
        public struct LookupTable
        {
            public const int Entries = 256;

            /// <summary>Red, green and blue of entry 0, then of entry 1, and so on.</summary>
            [MarshalAs(UnmanagedType.ByValArray, SizeConst = 3 * Entries)]
            public byte[] bytes;
        }

        [StructLayout(LayoutKind.Sequential)]
        public struct Capture
        {
            public int count;
            public IntPtr pixel;
            public int width, height;
        }

        [DllImport(Host, CallingConvention = Cdecl)]
        public static extern IntPtr KH_NewSeries();
        [DllImport(Host, CallingConvention = Cdecl)]
        public static extern void KH_LoadDicomFileList(
            [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] files,
            int count, IntPtr series);
        [DllImport(Host, CallingConvention = Cdecl)]
        public static extern void KH_FreeCapture(ref Capture capture);
        [DllImport(Host, CallingConvention = Cdecl)]
        public static extern void KH_PostViewCommand(int view, int command);

        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern int KV_Initialize();
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_RemoveAll();
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern int KV_CreateBrowser(IntPtr parent);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern int KV_CreateOrthoMPR(IntPtr parent);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern int KV_CreateFusionView(IntPtr parent);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_RemoveView(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_MoveView(int view, int x, int y, int width, int height);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ShowView(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ResetView(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_Render(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetViewData(int view, [MarshalAs(UnmanagedType.LPWStr)] string folder);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_LoadDicomSeries(
            [MarshalAs(UnmanagedType.LPWStr)] string folder, IntPtr series);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetSeries(int view, IntPtr series);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetFusionSeries(int view, IntPtr series);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ReleaseMedSeries(IntPtr series);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ClearViewData(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetLayout(int view, KVELayout layout);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetViewOrientation(int view, KVEViewOrientation orientation);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetSliceIndex(int view, int index);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_GetSliceIndex(int view, ref int index);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetBrowserViewMouseAction(
            int view, KVEMouseButton button, KVEBrowserMouseAction action);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetMPRViewMouseAction(
            int view, KVEMouseButton button, KVEMPRMouseAction action);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetFusionViewMouseAction(
            int view, KVEMouseButton button, KVEFusionMouseAction action);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetWWWL(int view, int width, int level);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_GetWWWL(int view, ref int width, ref int level);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetDefaultWWWL(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetPETDoseRange(int view, double low, double high);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern int KV_ConvertPETDoseRangeByUnit(
            int view, KVEPixelWWWLUnit from, double low, double high,
            KVEPixelWWWLUnit to, ref double convertedLow, ref double convertedHigh);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetPixelUnit(int view, KVEPixelWWWLUnit unit);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_GetPixelUnit(int view, ref KVEPixelWWWLUnit unit);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetLookupTable(int view, KVELookupTable table);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetLookupTable2(int view, LookupTable table);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetFusionLookupTable2(int view, LookupTable table);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetOpacityMode(int view, KVEOpacityMode mode);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetSlabThickness(int view, double thickness);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetSlabStatisticMode(int view, int mode);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CreateROI(int view, KVEROIType type);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_RemoveSelectedROI(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_RemoveAllROI(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_FlipX(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_FlipY(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_Rotate(int view, int degrees);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ShowRuler(int view, [MarshalAs(UnmanagedType.I1)] bool show);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_ShowOverlay(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_HideOverlay(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetMPRAxisVisibility(int view, [MarshalAs(UnmanagedType.I1)] bool show);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetFusionCrosslineVisibility(
            int view, [MarshalAs(UnmanagedType.I1)] bool show);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CineStart(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CineStop(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CinePause(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CinePauseResume(int view);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CineRange(int view, int begin, int end, int step);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_CaptureView(int view, int kind, ref Capture capture);
        [DllImport(Viewer, CallingConvention = Cdecl)]
        public static extern void KV_SetStatusNotifyCallBack(int view, IntPtr callback);
    }
}
