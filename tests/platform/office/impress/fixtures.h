/*
 * Builds complete Flat ODF presentations in memory. Head opens the root element and declares the
 * namespaces; each of the other functions adds its own styles, one master page and the slides,
 * then closes the root, so only their results are whole documents. Styles tie to slides by name
 * inside one document, and the same name, such as gr1, can mean something else in the next. Tests
 * find slides and shapes by position counted from 1, so element order is part of what a fixture
 * promises: append new ones instead of inserting them.
 */
#pragma once
// Small presentations with known properties, as Flat ODF text: the tests turn
// them into .ppt with LibreOffice itself. Each names what it holds.

#include <string>

namespace impress_fixtures {

// The result is not a document by itself: the office:document start tag has no end tag here, and
// each caller supplies it as its last line. A prefix used in a body must be bound in this tag, or
// the XML is not well formed under the namespace rules. Values can need a binding too: the click
// events in Shapes are written dom:click, with the prefix inside an attribute value, where an XML
// parser would not report it as undeclared.
inline std::string Head() {
    // The XML declaration has to be the very first characters of the file, so it follows the
    // opening parenthesis with no space or line break. The FODP delimiter matters as well: a raw
    // string with an empty delimiter ends at the first closing parenthesis followed by a quote,
    // and Paragraphs contains just that pair in the num-suffix of its list L3. The mimetype
    // attribute marks the flat document as a presentation, since there is no package with a
    // mimetype entry to do so.
    return R"FODP(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0" xmlns:anim="urn:oasis:names:tc:opendocument:xmlns:animation:1.0" xmlns:script="urn:oasis:names:tc:opendocument:xmlns:script:1.0" xmlns:dom="http://www.w3.org/2001/xml-events" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">)FODP";
}

// Four slides, each with another transition setup. Slide 1 advances by hand and wipes in reverse;
// slide 2 advances after 5 seconds, slides in from the right and loops a sound; slide 3 advances
// after 7.5 seconds and cross-fades; slide 4 sets none of this, so it shows what the defaults read
// as. The effect lengths 0.5, 0.75 and 2 seconds all differ, so a value taken from the wrong slide
// shows up. The access test counts these 4 slides and expects entry effect 1281 from slide 2.
inline std::string Transitions() {
    // Each transition is stated twice, and the two have to be kept in step: as smil attributes on
    // the slide's drawing-page style, and as a transitionFilter under its timing root, which also
    // gives the length. That node begins at page1.begin and so on, so renaming a page means
    // changing its begin value too. Backgrounds sit in the same styles: solid red on slide 2, and
    // on slide 3 the image Tex1 repeated as a tile. The image is embedded as data, but the sound
    // is a file path into a LibreOffice installation.
    return Head() + R"FODP( <office:styles>
  <draw:fill-image draw:name="Tex1" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==" xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="25.4cm" fo:page-height="19.05cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties presentation:transition-type="manual" smil:type="barWipe" smil:subtype="leftToRight" smil:direction="reverse"/></style:style>
  <style:style style:name="dp2" style:family="drawing-page"><style:drawing-page-properties presentation:transition-type="automatic" presentation:duration="PT5S" smil:type="slideWipe" smil:subtype="fromRight" presentation:sound="file:///usr/lib/libreoffice/share/gallery/sounds/applause.wav" draw:fill="solid" draw:fill-color="#ff0000"/></style:style>
  <style:style style:name="dp3" style:family="drawing-page"><style:drawing-page-properties presentation:transition-type="automatic" presentation:duration="PT7.5S" smil:type="fade" smil:subtype="crossfade" draw:fill="bitmap" draw:fill-image-name="Tex1" style:repeat="repeat"/></style:style>
  <style:style style:name="dp4" style:family="drawing-page"><style:drawing-page-properties/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Default" style:page-layout-name="PM1"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
   <draw:page draw:name="page1" draw:style-name="dp1" draw:master-page-name="Default" presentation:presentation-page-layout-name="AL1T0">
    <anim:par presentation:node-type="timing-root"><anim:par smil:begin="page1.begin"><anim:transitionFilter smil:dur="0.5s" smil:type="barWipe" smil:subtype="leftToRight" smil:direction="reverse"/></anim:par></anim:par>
   </draw:page>
   <draw:page draw:name="page2" draw:style-name="dp2" draw:master-page-name="Default">
    <anim:par presentation:node-type="timing-root"><anim:par smil:begin="page2.begin"><anim:transitionFilter smil:dur="0.75s" smil:type="slideWipe" smil:subtype="fromRight"/><anim:audio xlink:href="file:///usr/lib/libreoffice/share/gallery/sounds/applause.wav" smil:repeatCount="indefinite"/></anim:par></anim:par>
   </draw:page>
   <draw:page draw:name="page3" draw:style-name="dp3" draw:master-page-name="Default">
    <anim:par presentation:node-type="timing-root"><anim:par smil:begin="page3.begin"><anim:transitionFilter smil:dur="2s" smil:type="fade" smil:subtype="crossfade"/></anim:par></anim:par>
   </draw:page>
   <draw:page draw:name="page4" draw:style-name="dp4" draw:master-page-name="Default"/>
  </office:presentation>
 </office:body>
</office:document>)FODP";
}

// One slide with seven text boxes, in the order of their formatting cases. Box 1 carries many
// attributes at once, box 2 is raised and embossed, box 3 lowered, box 4 half bold, box 5 bold
// Chinese, box 6 engraved superscript and box 7 subscript. The colour of box 1 also shows the byte
// order: #00b0f0 has red 00, green b0 and blue f0, and in an automation RGB number red is the
// lowest byte, so the test expects 0xF0B000.
inline std::string Fonts() {
    // Western and Asian text have separate attributes, so T1 and T2, whose runs mix both scripts,
    // set family and size for each. T6 sets bold only on the Asian side, and its text is all
    // Chinese, so it is bold although fo:font-weight is absent. Offsets come in two forms: T2 and
    // T3 give a percentage, 30% up and 25% down, while T7 and T8 say super and sub and leave the
    // distance automatic. The 58% is the reduced character size. T4 and T5 share one paragraph, so
    // its bold state is mixed.
    return Head() + R"FODP( <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="25.4cm" fo:page-height="19.05cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties/></style:style>
  <style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:fill="none" draw:stroke="none"/></style:style>
  <style:style style:name="T1" style:family="text"><style:text-properties style:font-name="Arial" fo:font-family="Arial" style:font-family-asian="黑体" fo:font-size="28pt" style:font-size-asian="28pt" fo:color="#00b0f0" fo:font-weight="bold" style:font-weight-asian="bold" fo:font-style="italic" style:font-style-asian="italic" style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color" fo:text-shadow="1pt 1pt"/></style:style>
  <style:style style:name="T2" style:family="text"><style:text-properties fo:font-family="Times New Roman" style:font-family-asian="楷体_GB2312" fo:font-size="10.5pt" style:font-size-asian="10.5pt" style:font-relief="embossed" style:text-position="30% 58%"/></style:style>
  <style:style style:name="T3" style:family="text"><style:text-properties fo:font-family="Arial" fo:font-size="18pt" style:text-position="-25% 58%"/></style:style>
  <style:style style:name="T4" style:family="text"><style:text-properties fo:font-family="Arial" fo:font-size="18pt" fo:font-weight="bold"/></style:style>
  <style:style style:name="T5" style:family="text"><style:text-properties fo:font-family="Arial" fo:font-size="18pt"/></style:style>
  <style:style style:name="T6" style:family="text"><style:text-properties fo:font-family="Arial" style:font-family-asian="宋体" fo:font-size="20pt" style:font-size-asian="20pt" style:font-weight-asian="bold"/></style:style>
  <style:style style:name="T7" style:family="text"><style:text-properties style:font-relief="engraved" style:text-position="super 58%" fo:font-size="18pt"/></style:style>
  <style:style style:name="T8" style:family="text"><style:text-properties fo:font-family="Arial" fo:font-size="18pt" style:text-position="sub 58%"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Default" style:page-layout-name="PM1"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
   <draw:page draw:name="page1" draw:style-name="dp1" draw:master-page-name="Default">
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="1cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T1">Bold 中文 text</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="4cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T2">Raised 楷体</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="7cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T3">Lowered</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="10cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T4">Half</text:span><text:span text:style-name="T5"> plain</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="13cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T6">宋体加粗</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="16cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p><text:span text:style-name="T7">Engraved auto super</text:span></text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="17cm" svg:width="20cm" svg:height="1.5cm"><draw:text-box><text:p><text:span text:style-name="T8">Auto sub</text:span></text:p></draw:text-box></draw:frame>
   </draw:page>
  </office:presentation>
 </office:body>
</office:document>)FODP";
}

// One slide with eight text boxes: three for alignment and spacing, four for lists, one for
// vertical text. Line spacing takes three forms: P1 is proportional at 150%, P2 is at least 24pt
// and P3 is exactly 24pt, so P2 and P3 differ in kind and not in number. Space before is in points
// in P1 but in centimetres in P2, where 0.5cm is 0.5 / 2.54 * 72, about 14.2pt. Box 3 holds a
// justified and a left paragraph, so the two have to be read separately.
inline std::string Paragraphs() {
    // List L2 starts at 3, so its items are numbered 3. and 4., as their texts Three and Four say.
    // L3 gives a) and L4 gives I., and the box with L4 ends in a plain paragraph outside the list,
    // so one paragraph there has a number and the next has none. L1 and L2 set
    // use-window-font-color to false so that their own colour counts. The last box takes its
    // vertical direction from gr2, and P5 justifies even the last line, which spreads a single
    // line over the full length.
    return Head() + R"FODP( <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="25.4cm" fo:page-height="19.05cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties/></style:style>
  <style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:fill="none" draw:stroke="none"/></style:style>
  <style:style style:name="gr2" style:family="graphic"><style:graphic-properties draw:fill="none" draw:stroke="none"/><style:paragraph-properties style:writing-mode="tb-rl"/></style:style>
  <style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:text-align="center" fo:margin-top="6pt" fo:margin-bottom="12pt" fo:line-height="150%"/></style:style>
  <style:style style:name="P2" style:family="paragraph"><style:paragraph-properties fo:text-align="end" fo:margin-top="0.5cm" style:line-height-at-least="24pt"/></style:style>
  <style:style style:name="P3" style:family="paragraph"><style:paragraph-properties fo:text-align="justify" fo:line-height="24pt"/></style:style>
  <style:style style:name="P4" style:family="paragraph"><style:paragraph-properties fo:text-align="start"/></style:style>
  <style:style style:name="P5" style:family="paragraph"><style:paragraph-properties fo:text-align="justify" fo:text-align-last="justify"/></style:style>
  <text:list-style style:name="L1">
   <text:list-level-style-bullet text:level="1" text:bullet-char="■" text:bullet-relative-size="80%"><style:list-level-properties text:space-before="0cm" text:min-label-width="0.6cm"/><style:text-properties fo:font-family="Arial" fo:color="#ff0000" style:use-window-font-color="false"/></text:list-level-style-bullet>
  </text:list-style>
  <text:list-style style:name="L2">
   <text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix="." text:start-value="3" text:bullet-relative-size="120%"><style:list-level-properties text:space-before="0cm" text:min-label-width="0.6cm"/><style:text-properties fo:color="#0000ff" style:use-window-font-color="false"/></text:list-level-style-number>
  </text:list-style>
  <text:list-style style:name="L3">
   <text:list-level-style-number text:level="1" style:num-format="a" style:num-suffix=")"><style:list-level-properties text:space-before="0cm" text:min-label-width="0.6cm"/></text:list-level-style-number>
  </text:list-style>
  <text:list-style style:name="L4">
   <text:list-level-style-number text:level="1" style:num-format="I" style:num-suffix="."><style:list-level-properties text:space-before="0cm" text:min-label-width="0.6cm"/></text:list-level-style-number>
  </text:list-style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Default" style:page-layout-name="PM1"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
   <draw:page draw:name="page1" draw:style-name="dp1" draw:master-page-name="Default">
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="1cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p text:style-name="P1">Centred one</text:p><text:p text:style-name="P1">Centred two</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="4cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p text:style-name="P2">Right</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="6cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:p text:style-name="P3">Justified</text:p><text:p text:style-name="P4">Left</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="8cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:list text:style-name="L1"><text:list-item><text:p>Square one</text:p></text:list-item><text:list-item><text:p>Square two</text:p></text:list-item></text:list></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="10cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:list text:style-name="L2"><text:list-item><text:p>Three</text:p></text:list-item><text:list-item><text:p>Four</text:p></text:list-item></text:list></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="12cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:list text:style-name="L3"><text:list-item><text:p>Alpha</text:p></text:list-item></text:list></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" svg:x="1cm" svg:y="14cm" svg:width="20cm" svg:height="2cm"><draw:text-box><text:list text:style-name="L4"><text:list-item><text:p>Roman</text:p></text:list-item></text:list><text:p>No bullet</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr2" svg:x="22cm" svg:y="1cm" svg:width="2cm" svg:height="10cm"><draw:text-box><text:p text:style-name="P5">竖排文字</text:p></draw:text-box></draw:frame>
   </draw:page>
  </office:presentation>
 </office:body>
</office:document>)FODP";
}

// One slide with four filled boxes: the first three have entrance effects, and the fourth, Still,
// has none and serves for comparison. The first click starts s1 and then s2 without another click;
// the second starts s3. From the first click, s1 flies in for 0.5s; the group holding s2 begins at
// 0.5s and s2 adds its own delay of 1.5s, so it starts to fade 0.5 + 1.5 = 2s after the click.
// Changing the length of s1 therefore means moving that group's begin as well.
inline std::string Animations() {
    // The nesting carries the meaning: under the main sequence, an outer par with begin indefinite
    // waits for a click, the par inside it sets an offset, and the node inside that is the effect.
    // A targetElement must match a box id. For s1 the x values run from 0-width/2, which puts the
    // centre half a width left of the slide edge and the box just out of sight, to its own x. For
    // s3 the iterate node holds the target for its children; three words 0.05s apart start at 0.5,
    // 0.55 and 0.6s.
    return Head() + R"FODP( <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="25.4cm" fo:page-height="19.05cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:fill="solid" draw:fill-color="#336699"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Default" style:page-layout-name="PM1"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
   <draw:page draw:name="page1" draw:master-page-name="Default">
    <draw:frame draw:style-name="gr1" draw:id="s1" xml:id="s1" svg:x="2cm" svg:y="1cm" svg:width="8cm" svg:height="3cm"><draw:text-box><text:p>Fly</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" draw:id="s2" xml:id="s2" svg:x="2cm" svg:y="5cm" svg:width="8cm" svg:height="3cm"><draw:text-box><text:p>Fade</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" draw:id="s3" xml:id="s3" svg:x="2cm" svg:y="9cm" svg:width="8cm" svg:height="3cm"><draw:text-box><text:p>Word by word</text:p></draw:text-box></draw:frame>
    <draw:frame draw:style-name="gr1" draw:id="s4" xml:id="s4" svg:x="12cm" svg:y="9cm" svg:width="8cm" svg:height="3cm"><draw:text-box><text:p>Still</text:p></draw:text-box></draw:frame>
    <anim:par presentation:node-type="timing-root">
     <anim:seq presentation:node-type="main-sequence">
      <anim:par smil:begin="indefinite" smil:fill="hold">
       <anim:par smil:begin="0s" smil:fill="hold">
        <anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click" presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-fly-in" presentation:preset-sub-type="from-left">
         <anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="s1" smil:attributeName="visibility" smil:to="visible"/>
         <anim:animate smil:dur="0.5s" smil:fill="hold" smil:targetElement="s1" smil:attributeName="x" smil:values="0-width/2;x" smil:keyTimes="0;1" presentation:additive="base"/>
         <anim:animate smil:dur="0.5s" smil:fill="hold" smil:targetElement="s1" smil:attributeName="y" smil:values="y;y" smil:keyTimes="0;1" presentation:additive="base"/>
        </anim:par>
       </anim:par>
       <anim:par smil:begin="0.5s" smil:fill="hold">
        <anim:par smil:begin="1.5s" smil:fill="hold" presentation:node-type="after-previous" presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-fade-in">
         <anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="s2" smil:attributeName="visibility" smil:to="visible"/>
         <anim:transitionFilter smil:dur="0.5s" smil:targetElement="s2" smil:type="fade" smil:subtype="crossfade"/>
         <anim:audio xlink:href="file:///usr/lib/libreoffice/share/gallery/sounds/applause.wav" smil:begin="0s"/>
        </anim:par>
       </anim:par>
      </anim:par>
      <anim:par smil:begin="indefinite" smil:fill="hold">
       <anim:par smil:begin="0s" smil:fill="hold">
        <anim:iterate smil:begin="0.5s" smil:fill="hold" smil:targetElement="s3" anim:iterate-type="by-word" anim:iterate-interval="0.05s" presentation:node-type="on-click" presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-dissolve-in">
         <anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:attributeName="visibility" smil:to="visible"/>
         <anim:transitionFilter smil:dur="0.5s" smil:type="dissolve"/>
        </anim:iterate>
       </anim:par>
      </anim:par>
     </anim:seq>
    </anim:par>
   </draw:page>
  </office:presentation>
 </office:body>
</office:document>)FODP";
}

// Seven shapes on slide 1 and an empty slide 2. Shapes 1 to 6 are rectangles that each pair a fill
// with a click action; shape 7 is a line, which the access test uses to check that TextFrame is
// refused. That test also relies on the counts: asking for shape 8 or slide 3 has to raise an
// error. Slide 2 is needed for a second reason, as the target of the link on shape 4, written
// #page2, so its name has to stay as it is.
inline std::string Shapes() {
    // The four paddings of gr1 all differ, so swapped sides would show: 0.254cm is 0.1 inch or
    // 7.2pt at the top, 0.127cm is 3.6pt at the bottom, and left and right are 0.5cm and 0.1cm.
    // Its opacity of 60% is a transparency of 40%. The first text has a line break inside one
    // paragraph and then a second paragraph, two separators that must stay distinct. Each
    // rectangle's path is drawn in a 21600 by 21600 box and stretched to 8cm by 3cm. In G3 a
    // centre of 0%, 0% puts the radial gradient's middle in a corner.
    return Head() + R"FODP( <office:styles>
  <draw:gradient draw:name="G1" draw:style="linear" draw:start-color="#ff0000" draw:end-color="#0000ff" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0deg" draw:border="0%"/>
  <draw:gradient draw:name="G2" draw:style="axial" draw:start-color="#ff0000" draw:end-color="#00ff00" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="90deg" draw:border="0%"/>
  <draw:gradient draw:name="G3" draw:style="radial" draw:cx="0%" draw:cy="0%" draw:start-color="#ffff00" draw:end-color="#000080" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0deg" draw:border="0%"/>
  <draw:hatch draw:name="H1" draw:style="single" draw:color="#ff0000" draw:distance="0.1cm" draw:rotation="0"/>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="25.4cm" fo:page-height="19.05cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties/></style:style>
  <style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:fill="solid" draw:fill-color="#336699" draw:opacity="60%" draw:textarea-horizontal-align="center" draw:textarea-vertical-align="bottom" fo:padding-top="0.254cm" fo:padding-bottom="0.127cm" fo:padding-left="0.5cm" fo:padding-right="0.1cm" fo:wrap-option="no-wrap"/></style:style>
  <style:style style:name="gr2" style:family="graphic"><style:graphic-properties draw:fill="gradient" draw:fill-gradient-name="G1" draw:textarea-vertical-align="middle"/></style:style>
  <style:style style:name="gr3" style:family="graphic"><style:graphic-properties draw:fill="gradient" draw:fill-gradient-name="G2"/></style:style>
  <style:style style:name="gr4" style:family="graphic"><style:graphic-properties draw:fill="gradient" draw:fill-gradient-name="G3"/></style:style>
  <style:style style:name="gr5" style:family="graphic"><style:graphic-properties draw:fill="hatch" draw:fill-hatch-name="H1" draw:fill-color="#ffffff" draw:fill-hatch-solid="true"/></style:style>
  <style:style style:name="gr6" style:family="graphic"><style:graphic-properties draw:fill="none"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Default" style:page-layout-name="PM1"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
   <draw:page draw:name="page1" draw:style-name="dp1" draw:master-page-name="Default">
    <draw:custom-shape draw:style-name="gr1" svg:x="1cm" svg:y="1cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="show" xlink:href="http://www.example.com/" xlink:type="simple" xlink:show="embed" xlink:actuate="onRequest"/></office:event-listeners>
     <text:p>First line<text:line-break/>second line</text:p><text:p>Next paragraph</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:custom-shape draw:style-name="gr2" svg:x="10cm" svg:y="1cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="next-page"/></office:event-listeners>
     <text:p>Linear</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:custom-shape draw:style-name="gr3" svg:x="1cm" svg:y="5cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="last-page"/></office:event-listeners>
     <text:p>Axial</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:custom-shape draw:style-name="gr4" svg:x="10cm" svg:y="5cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="show" xlink:href="#page2" xlink:type="simple" xlink:show="embed" xlink:actuate="onRequest"/></office:event-listeners>
     <text:p>Radial</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:custom-shape draw:style-name="gr5" svg:x="1cm" svg:y="9cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="stop"/></office:event-listeners>
     <text:p>Hatch</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:custom-shape draw:style-name="gr6" svg:x="10cm" svg:y="9cm" svg:width="8cm" svg:height="3cm">
     <office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="sound"><presentation:sound xlink:href="file:///usr/lib/libreoffice/share/gallery/sounds/applause.wav" xlink:type="simple" xlink:actuate="onRequest" xlink:show="new"/></presentation:event-listener></office:event-listeners>
     <text:p>None</text:p>
     <draw:enhanced-geometry draw:type="rectangle" svg:viewBox="0 0 21600 21600" draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 0 0 Z N"/>
    </draw:custom-shape>
    <draw:line svg:x1="1cm" svg:y1="15cm" svg:x2="10cm" svg:y2="15cm"><office:event-listeners><presentation:event-listener script:event-name="dom:click" presentation:action="execute" xlink:href="http://www.example.org/" xlink:type="simple" xlink:show="embed" xlink:actuate="onRequest"/></office:event-listeners></draw:line>
   </draw:page>
   <draw:page draw:name="page2" draw:master-page-name="Default"/>
  </office:presentation>
 </office:body>
</office:document>)FODP";
}

}  // namespace impress_fixtures
