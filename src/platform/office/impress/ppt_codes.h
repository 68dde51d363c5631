#pragma once
// PowerPoint's codes for what LibreOffice Impress keeps in its own terms:
// transitions, entrance effects, layouts, bullets, click actions, fills and
// the units of lengths and colours. Pure functions, no office call.
//
// The tables follow what LibreOffice's .ppt export writes and its import
// reads back, so a document graded after the examinee saved it as .ppt gives
// the same code as the document still open.

#include <cstdint>
#include <string>
#include <string_view>

namespace office::impress {

// PowerPoint's tri-state and mixed values.
constexpr std::int32_t kMsoTrue = -1;
constexpr std::int32_t kMsoFalse = 0;
constexpr std::int32_t kMixed = -2;

inline std::int32_t TriState(bool b) { return b ? kMsoTrue : kMsoFalse; }

// Office's colour (red in the low byte) from LibreOffice's 0xRRGGBB; the
// automatic colour (-1) is black.
std::int32_t MsColor(std::int32_t loColor);

// Points as the Single PowerPoint holds, from 1/100 mm.
float PointsFromHmm(double hmm);
// A text inset in points: within 0.15 pt of PowerPoint's defaults (7.2 pt
// left and right, 3.6 pt top and bottom) it is the default, since LibreOffice
// keeps those as 250 and 125 or 130 (1/100 mm).
float InsetPoints(double hmm);
// Paragraph spacing in points, to the half point: the .ppt export and import
// add about 0.1 pt each time.
float SpacingPoints(double hmm);

// SlideShowTransition.EntryEffect (PpEntryEffect) from TransitionType,
// TransitionSubtype and TransitionDirection; 0 for no transition, kMixed for
// a LibreOffice transition PowerPoint has no code for.
std::int32_t TransitionEffect(std::int16_t type, std::int16_t subtype, bool direction);
// SlideShowTransition.Speed (PpTransitionSpeed) from TransitionDuration (s).
std::int32_t TransitionSpeed(double seconds);
// Slide.Layout (PpSlideLayout) from LibreOffice's AutoLayout number.
std::int32_t SlideLayout(std::int32_t autoLayout);

// AnimationSettings.EntryEffect from an entrance preset and its sub-type;
// flashSeconds is the length of a flash-once effect. kMixed when PowerPoint
// has no legacy code for the preset.
std::int32_t EntranceEffect(std::string_view presetId, std::string_view subType,
                            double flashSeconds = 0);

// ParagraphFormat.Alignment (PpParagraphAlignment) from ParaAdjust and
// ParaLastLineAdjust (style::ParagraphAdjust numbers).
std::int32_t ParagraphAlignment(std::int32_t adjust, std::int32_t lastLineAdjust);

// BulletFormat.Type (PpBulletType) of a paragraph: inList is false for a
// paragraph outside any list; numberingType is the style::NumberingType of
// its level.
std::int32_t BulletType(bool inList, std::int32_t numberingType);
// BulletFormat.Style (PpNumberedBulletStyle) of a numbered level; kMixed for
// a numbering PowerPoint has no style for.
std::int32_t NumberedBulletStyle(std::int32_t numberingType, std::string_view prefix,
                                 std::string_view suffix);

// ActionSetting.Action (PpActionType) from presentation::ClickAction and the
// shape's Bookmark. A URL behind "run program" is a hyperlink: that is how
// LibreOffice's .ppt import gives one back.
std::int32_t ClickActionType(std::int32_t clickAction, std::string_view bookmark);
// Whether a Bookmark is a URL (scheme "xxx:" other than file:, or mailto:).
bool IsUrl(std::string_view bookmark);

// FillFormat.Type (MsoFillType) from drawing::FillStyle and
// drawing::BitmapMode; 0 for no fill.
std::int32_t FillType(std::int32_t fillStyle, std::int32_t bitmapMode);
// FillFormat.GradientStyle (MsoGradientStyle) and GradientVariant from an
// awt::Gradient's Style, Angle (1/10 degree) and offsets (percent).
std::int32_t GradientStyle(std::int32_t style, std::int32_t angle, std::int32_t xOffset,
                           std::int32_t yOffset);
std::int32_t GradientVariant(std::int32_t style, std::int32_t angle, std::int32_t xOffset,
                             std::int32_t yOffset);

// The file name part of a URL or path ("applause.wav"), as PowerPoint names
// a sound; "" for "".
std::string FileNameOfUrl(std::string_view url);

// Whether a UTF-16 code unit sequence position holds an East Asian character
// (CJK ideographs, kana, hangul, fullwidth forms, CJK punctuation): the
// characters LibreOffice formats with its Asian font attributes.
bool IsAsianChar(char32_t c);

}  // namespace office::impress
