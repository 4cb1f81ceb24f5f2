// A WinForms host that runs the check named by its argument, in a folder that holds the standard CT phantom in
// "测试 é" (value 50k in slice k) and the PET phantom in "pet". A failed check ends it with status 1.
using System;
using System.Diagnostics;
using System.Drawing;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Windows.Forms;
using VistrelInterop;
using static VistrelInterop.LumarexWrapper;

static class ManagedChecks
{
    const string Ct = "测试 é";
    const int Width = 513, Height = 400;

    static Form form;

    [DllImport("LumarexHost")]
    static extern void KH_ProcessEvents();
    [DllImport("Lumarex")]
    static extern void KV_GetViewOrientation(int view, ref KVEViewOrientation orientation);

    static void Check(bool holds, [CallerLineNumber] int line = 0)
    {
        if (!holds) throw new Exception("The check in line " + line + " failed");
    }

    static int Open(Func<IntPtr, int> create)
    {
        int view = create(form.Handle);
        MoveView(view, 0, 0, Width, Height);
        return view;
    }

    static KVSCaptureView Capture(int view, int width = 0, int height = 0)
    {
        var capture = new KVSCaptureView { width = width, height = height };
        CaptureView(view, ref capture);
        return capture;
    }

    static KVSColor Centre(int view) => Capture(view).pixel[Height / 2 * Width + Width / 2];

    static void BindsEveryImport() => Marshal.PrelinkAll(typeof(LumarexWrapper).Assembly.GetType("VistrelInterop.Native"));

    static void PagesAndCaptures()
    {
        int view = Open(CreateBrowser);
        SetLayout(view, KVELayout.KVEBrowser2x2);
        SetViewDataFromFolder(view, Ct);
        SetWWWL(view, 510, 255);
        SetSliceIndex(view, 4);
        Check(GetSliceIndex(view) == 4);

        KVSCaptureView capture = Capture(view);
        Check(capture.pixel.Length == 205200 && capture.width == Width && capture.height == Height);
        var greys = new int[4];
        for (int pane = 0; pane < 4; ++pane)
            greys[pane] = capture.pixel[(100 + pane / 2 * 200) * Width + 128 + pane % 2 * 256].g;
        Array.Sort(greys);
        for (int pane = 0; pane < 4; ++pane) Check(Math.Abs(greys[pane] - 25 * (1 + pane)) <= 1);  // head first: 4 down to 1

        capture = Capture(view, 800, 600);
        Check(capture.pixel == null && capture.width == 0 && capture.height == 0 && capture.count == 0);
    }

    static void ColourTablesArePlanar()
    {
        int view = Open(CreateBrowser);
        IntPtr series = LoadDicomFileList(Directory.GetFiles(Ct));
        SetSeries(view, series);
        SetSliceIndex(view, 10);
        SetLookupTable(view, KVELookupTable.KVELUTHotIron);
        Check(Centre(view).r > Centre(view).b + 100);

        var red = new byte[768];
        for (int i = 0; i < 256; ++i) red[i] = 255;
        SetLookupTable2(view, red);
        KVSColor colour = Centre(view);
        Check(colour.r == 255 && colour.g == 0 && colour.b == 0);
        RemoveView(view);
        ReleaseMedSeries(series);
    }

    static void GettersAnswerAndStartAtZero()
    {
        int view = Open(CreateBrowser), ww = 7, wl = 7;
        SetSeries(view, LoadDicomSeries("pet"));
        SetWWWL(view, 400, 40);
        GetWWWL(view, ref ww, ref wl);
        Check(ww == 400 && wl == 40);
        GetWWWL(view + 1, ref ww, ref wl);
        Check(ww == 0 && wl == 0);

        double low = 7, high = 7;
        ConvertPETDoseRangeByUnit(
            view, KVEPixelWWWLUnit.KVEPixelUnitKBqcc, -1, 5, KVEPixelWWWLUnit.KVEPixelUnitSUVbw, ref low, ref high);
        Check(low == 0 && Math.Abs(high - 1.38168) < 1e-4);
    }

    static KVEViewOrientation Orientation(int view)
    {
        var orientation = (KVEViewOrientation)(-1);
        KV_GetViewOrientation(view, ref orientation);
        return orientation;
    }

    static bool Alike(KVSCaptureView a, KVSCaptureView b)
    {
        if (a.pixel.Length != b.pixel.Length) return false;
        for (int i = 0; i < a.pixel.Length; ++i)
        {
            KVSColor p = a.pixel[i], q = b.pixel[i];
            if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
        }
        return true;
    }

    static void PostsAMenuCommandForTheNextPump()
    {
        int view = Open(CreateBrowser);
        SetViewDataFromFolder(view, Ct);
        KVSCaptureView axial = Capture(view);
        Check(Orientation(view) == KVEViewOrientation.KVEAxial);

        PostViewCommand(view, 1013);  // "Sagittal"
        PostViewCommand(view + 1, 1013);
        Check(Orientation(view) == KVEViewOrientation.KVEAxial && Alike(Capture(view), axial));
        KH_ProcessEvents();
        Check(Orientation(view) == KVEViewOrientation.KVESagittal && !Alike(Capture(view), axial));
    }

    static void HearsARealDoubleClick()
    {
        int view = Open(CreateBrowser), heard = 0;
        SetViewDataFromFolder(view, Ct);
        var viewer = new LumarexWrapper();
        viewer.OnMouseDBClicked += () => ++heard;
        viewer.SetCallBack(view);
        GC.Collect();

        // At a person's pace, so that the menu opens between the clicks. Clicks that come before the windows
        // are on the screen are lost, so the user tries again.
        for (var time = Stopwatch.StartNew(); heard == 0 && time.Elapsed.TotalSeconds < 60;)
        {
            Process user = Process.Start("xdotool", "mousemove 200 200 click --repeat 2 --delay 120 3 sleep 0.5 mousemove 20 20 click 1");
            while (!user.WaitForExit(2))
            {
                Application.DoEvents();
                KH_ProcessEvents();
            }
        }
        Check(heard > 0);
    }

    static void Main(string[] arguments)
    {
        Check(Initialize());
        form = new Form { StartPosition = FormStartPosition.Manual, ClientSize = new Size(Width, Height) };
        form.Show();
        Application.DoEvents();
        typeof(ManagedChecks).GetMethod(arguments[0], BindingFlags.Static | BindingFlags.NonPublic).Invoke(null, null);
    }
}
