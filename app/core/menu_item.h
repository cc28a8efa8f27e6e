/*
 * Gives the main window's commands one scoped type, so that code names an entry and cannot mix it
 * up with a plain number. No enumerator has an explicit value, so its number follows from its
 * place in the list.
 */
#pragma once

namespace zento {

/// Every menu, menu item and toolbar button of the main window that code refers to.
enum class MenuItem {
    // This is 0, and therefore also what an empty `MenuItem{}` means; the list has no value for
    // "no item".
    mnuFile_Top_Level,
    mnuOpen_Tag_File,
    mnuClose_Tag_Graph,
    mnuSave_Graph_File,
    mnu_Export_File,
    mnuPrint_Graph,
    mnuPrint_Whole_Table,
    mnuPrint_Selected_Table,
    mnuEmail_Graph,
    mnuPaste_To_Clipboard,
    mnuProgram_Exit,

    // The eleven entries above take 0 to 10, so this one is 11. An entry inserted above it would
    // make it 12 and move the later ones too, which matters wherever a number is kept or used as
    // an index.
    mnuTag_Commands_Top_Level,
    mnuRead_Tag,
    mnuIssue_Tag,
    mnuVT9000_MAP,

    mnuOptions_Top_Level,
    mnuConfig,

    mnuView_Top_Level,
    mnuShow_Table,
    mnuGraph_Info,
    mnuUnZoom_Graph,
    mnuChangeLogDescriptor,
    mnuShow_Process_Logger_electrical,

    mnuHelp_Top_Level,
    mnuOnlineHelp,
    mnuHelp_Contents,
    mnuFlashMain,
    mnuFlashquickstart,
    mnuFlashissue,
    mnuFlashgraphing,
    mnuHelpGraphAnnotations,
    mnuRMArequest,
    mnuWeb_Page,
    mnuWebUpdates,
    mnuRelease_History,
    mnuLog_File,
    mnuClearLog,
    mnuResources,
    mnuLoggerFileFolder,
    mnuDeviceManager,
    mnuAbout,

    mnuPopUP_Print,
    mnuPop_Print_Graph,
    mnuPop_Print_Whole_Table,
    mnuPop_Print_Selected_Table,
    mnuPop_Print_Label,

    mnuPopUP_Yaxis,
    mnuSet_Yaxis,
    mnuReadingMarkers,
    mnuPOP_UNZOOM,
    mnuChangeTraceColor,

    mnuPopVT9000,
    mnuVT9000_Config,
    mnuVT9000_Download,
    mnuVT9000_RealTime,
    mnuVT9000_Manifest,

    mnuPopExport,
    mnuMulti_ExportCSV,
    mnuMulti_ExportJPG,
    mnuMulti_ExportBMP,
    mnuMulti_ExportMETA,
    mnuMulti_ExportEMAIL,
    mnuMulti_PrintCSV,
    mnuMulti_ExportCustomText,
    mnuSpecialExport,

    mnuPopGraphComment,
    mnuGraphSubTitle,
    mnuCommentSettings,
    mnuEditComment,
    mnuClearAllComments,
    mnuAddHorzLine,
    mnuEditHorzLine,
    mnuClearHorzLine,

    mnuPopGraphCommentMove,
    mnuCommentMoveText,
    mnuCommentMovePointer,

    mnuPopShowCopy,
    mnuCopyToClipboard,

    mnuOverLay_PopUp,
    mnuOverLay_Graph_Title,
    mnuOverlay_Graph_Sub_title,

    // The buttons are values of their own: `ButtonOpen` does not equal `mnuOpen_Tag_File`, so code
    // that treats the two alike has to name both.
    ButtonOpen,
    ButtonSave,
    ButtonRead,
    ButtonIssue,
    ButtonNetwork,
    ButtonPrint,
    ButtonUnZoom,
    ButtonConfiguration,
    ButtonClose,
};

} // namespace zento
