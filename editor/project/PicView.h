// What a screen needs of the screen document and view that show it. The
// screen editor fills these seams; the screen itself knows nothing more of
// windows.
#pragma once

class CPic;

// The open view of a screen, with its document and frame.
class PicViewLink {
public:
    virtual ~PicViewLink() = default;
    // Closes the view's frame window (the screen is going away).
    virtual void CloseFrame() = 0;
    // The screen's size changed: the view scrolls over the new size.
    virtual void SetScrollSizes(int width, int height) = 0;
    // Empties the document's selection list (its parts are about to go).
    virtual void ClearSelection() = 0;
    // The screen's parts changed outside the view: the whole view is drawn again.
    virtual void Repaint() = 0;
    // Clears the document's modified flag.
    virtual void ClearModified() = 0;
};

// Opens a screen in a new document, frame and view.
class PicViewOpener {
public:
    virtual ~PicViewOpener() = default;
    // Creates the document holding `pic` and `treeItem`, its frame and view;
    // the view, or none when the document could not be initialised (the
    // frame is then destroyed again).
    virtual PicViewLink* OpenPicView(CPic& pic, void* treeItem) = 0;
};
