/*
 * Draws the active project item in a viewer and lists its layers in rows to the right, under a
 * chooser for the active item. Clicks on rows or in the viewer change which layers are selected.
 * The panel listens to both the project document and the app state, and on any change from either
 * it rebuilds the chooser and repaints. Edits go through getStateForEditing followed by
 * project.changed(). Painting and hit testing share frameOf, layerBounds and getLayerRowBounds for
 * where things are.
 */
#include "hostsim/project/CompositionPanel.h"
#include "hostsim/core/AppState.h"
#include "hostsim/project/PostScriptFaces.h"
#include "hostsim/project/ProjectDocument.h"

namespace
{
const juce::Colour selectionColour (0xfff2d14e);

juce::String kindLabel (const juce::String& kind)
{
    // Unknown kinds, lights included, get "L".
    if (kind == "text")    return "T";
    if (kind == "solid")   return "S";
    if (kind == "shape")   return "*";
    if (kind == "footage") return "F";
    if (kind == "camera")  return "C";
    return "L";
}
}

CompositionPanel::CompositionPanel (ProjectDocument& document, AppState& state) : project (document), app (state)
{
    title.setFont (juce::Font (14.0f, juce::Font::bold));
    addAndMakeVisible (title);
    itemChooser.setTextWhenNothingSelected ("No active item");
    itemChooser.onChange = [this] { chooseActiveItem(); };
    addAndMakeVisible (itemChooser);

    project.addChangeListener (this);
    app.addChangeListener (this);
    // Fills the chooser now, because no change notification has arrived yet.
    refreshChooser();
}

CompositionPanel::~CompositionPanel()
{
    project.removeChangeListener (this);
    app.removeChangeListener (this);
}

void CompositionPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshChooser();
    repaint();
}

void CompositionPanel::refreshChooser()
{
    const auto& state = project.getState();
    // Refilling with dontSendNotification keeps onChange, and so chooseActiveItem, from firing
    // during the rebuild.
    itemChooser.clear (juce::dontSendNotification);
    for (const auto& item : state.items)
        itemChooser.addItem (item.name + (item.kind == "composition" ? "" : "  (footage)"), item.id);
    itemChooser.setSelectedId (state.activeItem, juce::dontSendNotification);

    // The title colour follows the panel colour, so it is reset on every change.
    const auto text = app.getPanelColourForDrawing().contrasting (0.8f);
    title.setColour (juce::Label::textColourId, text);
}

void CompositionPanel::chooseActiveItem()
{
    auto& state = project.getStateForEditing();
    const int chosen = itemChooser.getSelectedId();
    // 0 means nothing is chosen. Choosing the item already active changes nothing and notifies no
    // one.
    if (chosen != 0 && chosen != state.activeItem)
    {
        state.activeItem = chosen;
        project.changed();
    }
}

//==============================================================================
juce::Rectangle<int> CompositionPanel::getViewerBounds() const
{
    // The width is 16/9 of the inner height plus 12, so an inner height of 180 gives a viewer 332
    // wide.
    const int height = getHeight() - 2 * margin;
    return { margin, margin, height * 16 / 9 + 12, height };
}

// The rows fill columns to the right of the viewer, below the chooser.
juce::Rectangle<int> CompositionPanel::getLayerRowBounds (int layerIndex) const
{
    const int left = getViewerBounds().getRight() + margin;
    const int top = margin + chooserHeight + 6;
    // Indices are 1-based. With perColumn 5, layer 7 lands at column 1, row 1, which is the second
    // column and second row. perColumn is at least 1 even when the panel is shorter than one row.
    const int perColumn = juce::jmax (1, (getHeight() - margin - top) / rowHeight);
    const int column = (layerIndex - 1) / perColumn, row = (layerIndex - 1) % perColumn;
    return { left + column * (columnWidth + margin), top + row * rowHeight, columnWidth, rowHeight };
}

juce::Rectangle<float> CompositionPanel::frameOf (const ProjectItem& item) const
{
    const auto viewer = getViewerBounds().toFloat().reduced (6.0f);
    // Fits the item's aspect into the viewer less a 6-pixel border, centred. A 1000x1000 item in a
    // 320x180 viewer gets scale 0.18 and a 180x180 frame.
    const float scale = juce::jmin (viewer.getWidth() / (float) item.width, viewer.getHeight() / (float) item.height);
    return juce::Rectangle<float> ((float) item.width * scale, (float) item.height * scale).withCentre (viewer.getCentre());
}

juce::Font CompositionPanel::fontOf (const ProjectLayer& layer, float scale) const
{
    // The font size scales with the frame and never drops below 1.
    return PostScriptFaces::fontFor (layer.sourceText.font, juce::jmax (1.0f, (float) layer.sourceText.fontSize * scale));
}

juce::Rectangle<float> CompositionPanel::layerBounds (const ProjectLayer& layer, const ProjectItem& comp) const
{
    const auto frame = frameOf (comp);
    const float scale = frame.getWidth() / (float) comp.width;

    if (layer.kind == "text")
    {
        const auto font = fontOf (layer, scale);
        // A text layer's position is its centre in composition pixels. Its box is the text's
        // measured width by the font height.
        const auto centre = frame.getPosition() + layer.position * scale;
        return juce::Rectangle<float> (font.getStringWidthFloat (layer.sourceText.text), font.getHeight()).withCentre (centre);
    }
    if (layer.kind == "camera" || layer.kind == "light")
        return {};
    // Every other kind keeps its area, scaled and moved into the frame.
    return (layer.area * scale) + frame.getPosition();
}

//==============================================================================
void CompositionPanel::paint (juce::Graphics& g)
{
    const auto background = app.getPanelColourForDrawing();
    g.fillAll (background.darker (0.2f));

    const auto* item = project.getState().getActiveItem();
    const auto viewer = getViewerBounds();
    g.setColour (juce::Colours::black);
    g.fillRect (viewer);
    g.setColour (background.darker (0.5f));
    g.fillRect (getLocalBounds().removeFromBottom (1));

    if (item == nullptr)
    {
        g.setColour (juce::Colours::grey);
        g.setFont (14.0f);
        g.drawText ("No item is active", viewer, juce::Justification::centred);
        return;
    }

    paintViewer (g, *item);
    paintLayerRows (g, *item);
}

void CompositionPanel::paintViewer (juce::Graphics& g, const ProjectItem& item)
{
    const auto frame = frameOf (item);
    g.setColour (item.colour);
    g.fillRect (frame);

    // A footage item shows only its colour and name, since it has no layers.
    if (item.kind == "footage")
    {
        g.setColour (item.colour.contrasting (0.7f));
        g.setFont (14.0f);
        g.drawText (item.name, frame, juce::Justification::centred);
        return;
    }

    const juce::Graphics::ScopedSaveState clip (g);
    // Clipping to the frame cuts off the parts of layers outside the composition. The saved state
    // restores the clip on return.
    g.reduceClipRegion (frame.toNearestInt());
    const float scale = frame.getWidth() / (float) item.width;

    // Bottom layer first.
    for (auto it = item.layers.rbegin(); it != item.layers.rend(); ++it)
    {
        // layers[0] is the top-most, so the reverse walk paints it last, over the others.
        const auto& layer = *it;
        const auto bounds = layerBounds (layer, item);
        if (layer.kind == "text")
        {
            g.setColour (layer.colour);
            g.setFont (fontOf (layer, scale));
            g.drawText (layer.sourceText.text, bounds.expanded (4.0f, 0.0f), juce::Justification::centred, false);
        }
        else if (layer.kind == "solid")
        {
            g.setColour (layer.colour);
            g.fillRect (bounds);
        }
        else if (layer.kind == "shape")
        {
            g.setColour (layer.colour);
            g.fillEllipse (bounds);
        }
        else if (layer.kind == "footage")
        {
            const auto* source = project.getState().findItem (layer.source);
            // A footage layer whose source item cannot be found is drawn dark grey.
            g.setColour (source != nullptr ? source->colour : juce::Colours::darkgrey);
            g.fillRect (bounds);
            g.setColour (juce::Colours::white.withAlpha (0.7f));
            g.setFont (11.0f);
            g.drawText (layer.name, bounds.reduced (3.0f), juce::Justification::topLeft, true);
        }
    }

    // Outlines are drawn after all layers, so a covered selected layer still shows one. They
    // remain inside the frame's clip.
    g.setColour (selectionColour);
    for (const auto& layer : item.layers)
        if (layer.selected && ! layerBounds (layer, item).isEmpty())
            g.drawRect (layerBounds (layer, item).expanded (2.0f), 1.5f);
}

void CompositionPanel::paintLayerRows (juce::Graphics& g, const ProjectItem& item)
{
    const auto text = app.getPanelColourForDrawing().contrasting (0.8f);
    if (item.kind != "composition")
    {
        g.setColour (text.withAlpha (0.6f));
        g.setFont (12.0f);
        // The note takes the place of the first row.
        g.drawText ("A footage item has no layers", getLayerRowBounds (1), juce::Justification::centredLeft);
        return;
    }

    for (int index = 1; index <= (int) item.layers.size(); ++index)
    {
        const auto& layer = item.layers[(size_t) index - 1];
        auto row = getLayerRowBounds (index);
        // Columns only move right as the index grows, so once a row starts past the right edge all
        // later ones do too.
        if (row.getX() >= getWidth())
            break;

        if (layer.selected)
        {
            g.setColour (selectionColour.withAlpha (0.25f));
            g.fillRect (row);
        }
        g.setColour (text.withAlpha (0.15f));
        g.fillRect (row.removeFromBottom (1));

        auto line = row.reduced (4, 0);
        g.setColour (text);
        g.setFont (12.0f);
        g.drawText (juce::String (index), line.removeFromLeft (18), juce::Justification::centredLeft);
        g.drawText (kindLabel (layer.kind), line.removeFromLeft (14), juce::Justification::centredLeft);
        g.drawText (layer.name, line.removeFromLeft (110), juce::Justification::centredLeft, true);

        if (layer.kind == "text")
        {
            // The font name is drawn in its own face at a fixed 16 points.
            g.setFont (PostScriptFaces::fontFor (layer.sourceText.font, 16.0f));
            g.drawText (layer.sourceText.font.isEmpty() ? juce::String ("(no font)") : layer.sourceText.font, line,
                        juce::Justification::centredLeft, true);
        }
    }
}

void CompositionPanel::resized()
{
    // The header sits above the first column of rows: the title takes 96 pixels and the chooser
    // the rest.
    juce::Rectangle<int> header (getViewerBounds().getRight() + margin, margin, columnWidth, chooserHeight);
    title.setBounds (header.removeFromLeft (96));
    itemChooser.setBounds (header);
}

//==============================================================================
void CompositionPanel::mouseDown (const juce::MouseEvent& e)
{
    const auto* item = project.getState().getActiveItem();
    // Only compositions have selectable layers.
    if (item == nullptr || item->kind != "composition")
        return;

    const bool adding = e.mods.isShiftDown();
    // Rows are tested before the viewer. Shift toggles the hit layer; a plain click selects only
    // it.
    for (int index = 1; index <= (int) item->layers.size(); ++index)
        if (getLayerRowBounds (index).contains (e.getPosition()))
            return select (item->layers[(size_t) index - 1].id, adding);

    if (! getViewerBounds().contains (e.getPosition()))
        return;

    // The top-most layer under the pointer.
    for (const auto& layer : item->layers)
        if (layerBounds (layer, *item).contains (e.position))
            return select (layer.id, adding);

    // A plain click on an empty part of the viewer passes id 0, so no layer with a nonzero id
    // stays selected. With Shift held it does nothing.
    if (! adding)
        select (0, false);
}

void CompositionPanel::select (int layerId, bool adding)
{
    // Found through the editable state, so the flags below are changed in place.
    auto* item = project.getStateForEditing().findItem (project.getState().activeItem);
    if (item == nullptr)
        return;

    for (auto& layer : item->layers)
    {
        // Adding flips only the matching layer and leaves the rest. Otherwise exactly the layers
        // with that id end up selected.
        if (adding)
            layer.selected = layer.id == layerId ? ! layer.selected : layer.selected;
        else
            layer.selected = layer.id == layerId;
    }
    // Notifies even when no flag changed, as when the sole selected layer is clicked again.
    project.changed();
}
