/// <summary>The status callback: the kind, the view id, and two addresses of records or zeros.</summary>
[System.Runtime.InteropServices.UnmanagedFunctionPointer(System.Runtime.InteropServices.CallingConvention.Cdecl)]
public delegate void StatusNotifyCallBackDelegate(
    VistrelInterop.KVE_StatusNotify status, int windowHandle, ulong param, ulong additionalParam);

namespace VistrelInterop
{
    /// <summary>An entry of a colour table.</summary>
    public class KVSRGB
    {
        public byte r, g, b;
    }

    /// <summary>A colour table; its entries start as null.</summary>
    public class KVSLookupTable
    {
        public KVSRGB[] table = new KVSRGB[256];
    }

    /// <summary>A captured pixel.</summary>
    public class KVSColor
    {
        public byte r, g, b;
    }

    /// <summary>A picture of a view.</summary>
    public class KVSCaptureView
    {
        /// <summary>One frame, top row first; null when nothing was captured.</summary>
        public KVSColor[] pixel;

        /// <summary>In: 0, or the view's own size. Out: the size of the frame.</summary>
        public int width, height;

        /// <summary>The number of panes in the frame.</summary>
        public int count;
    }
}
