// A WinForms host: mono build/release/lib/WinFormsBrowser.exe FOLDER
using System;
using System.Drawing;
using System.Runtime.InteropServices;
using System.Windows.Forms;
using VistrelInterop;

class Browser : Form
{
    [DllImport("LumarexHost")]
    static extern void KH_ProcessEvents();

    readonly Timer pump = new Timer { Interval = 10 };
    readonly int view;
    bool tiled = true;

    Browser(string folder)
    {
        Text = "Browser (double click the right button to change the layout)";
        ClientSize = new Size(900, 700);

        view = LumarexWrapper.CreateBrowser(Handle);
        FitView();
        LumarexWrapper.SetLayout(view, KVELayout.KVEBrowser2x2);
        LumarexWrapper.SetViewDataFromFolder(view, folder);
        Bind(KVEMouseButton.KVELeftMouseButton, KVEBrowserMouseAction.KVEBrowserMouseActionWWWL);
        Bind(KVEMouseButton.KVERightMouseButton, KVEBrowserMouseAction.KVEBrowserMouseActionZoom);
        Bind(KVEMouseButton.KVEMouseWheelButton, KVEBrowserMouseAction.KVEBrowserMouseActionSlicing);

        var viewer = new LumarexWrapper();
        viewer.OnMouseDBClicked += ToggleLayout;
        viewer.SetCallBack(view);

        // WinForms does not deliver the views' events, so a timer does.
        pump.Tick += delegate { KH_ProcessEvents(); };
        pump.Start();
        Resize += delegate { FitView(); };
        FormClosing += delegate { LumarexWrapper.RemoveAll(); };
    }

    void Bind(KVEMouseButton button, KVEBrowserMouseAction action) =>
        LumarexWrapper.SetBrowserViewMouseAction(view, button, action);

    void FitView() => LumarexWrapper.MoveView(view, 0, 0, ClientSize.Width, ClientSize.Height);

    void ToggleLayout()
    {
        tiled = !tiled;
        LumarexWrapper.SetLayout(view, tiled ? KVELayout.KVEBrowser2x2 : KVELayout.KVEBrowser1x1);
    }

    [STAThread]
    static int Main(string[] arguments)
    {
        if (arguments.Length != 1)
        {
            Console.Error.WriteLine("usage: WinFormsBrowser.exe DICOM_FOLDER");
            return 2;
        }
        LumarexWrapper.Initialize();
        Application.Run(new Browser(arguments[0]));
        return 0;
    }
}
