// Dimensions of the European rolled sections, typed in from the product
// standards: EN 10365 (I, H and channel sections; before it DIN 1025-1/-2/
// -3/-4/-5 and Euronorm 53-62, DIN 1026-1 for UPN, DIN 1026-2 for UPE) and
// EN 10056-1 for equal and unequal leg angles.  All in mm; slope in percent.
#pragma once

enum class Series_Kind {
  ipe,      // IPE: "IPE300" / "IPE 300"
  hea,      // HE..A: "HE300A" / "HE 300 A"
  heb,      // HE..B
  hem,      // HE..M
  upn,      // UPN, sloped flanges (8 %): "UPN200" / "UPN 200"
  upe,      // UPE, parallel flanges
  angle     // L a x b x t: "L120X10" / "L 120 X 10", "L150X100X10" / "L 150 X 100 X 10"
};

// One profile.  I and H: h height, b flange width, t_w web, t_f flange, r
// root radius.  Channels: t_f at the middle of the flange (b/2), r root
// radius, r_2 toe radius.  Angles: h the (longer) leg drawn vertical, b the
// other leg, t_w = t_f the thickness, r root radius, r_2 toe radius.
struct Profile_Row {
  Series_Kind series;
  double size;   // designation number (height; for angles the first leg)
  double h, b, t_w, t_f, r, r_2, slope;
};

inline constexpr Profile_Row PROFILE_TABLE[] = {
    // IPE (EN 10365; DIN 1025-5)
    {Series_Kind::ipe, 80, 80, 46, 3.8, 5.2, 5, 0, 0},
    {Series_Kind::ipe, 100, 100, 55, 4.1, 5.7, 7, 0, 0},
    {Series_Kind::ipe, 120, 120, 64, 4.4, 6.3, 7, 0, 0},
    {Series_Kind::ipe, 140, 140, 73, 4.7, 6.9, 7, 0, 0},
    {Series_Kind::ipe, 160, 160, 82, 5.0, 7.4, 9, 0, 0},
    {Series_Kind::ipe, 180, 180, 91, 5.3, 8.0, 9, 0, 0},
    {Series_Kind::ipe, 200, 200, 100, 5.6, 8.5, 12, 0, 0},
    {Series_Kind::ipe, 220, 220, 110, 5.9, 9.2, 12, 0, 0},
    {Series_Kind::ipe, 240, 240, 120, 6.2, 9.8, 15, 0, 0},
    {Series_Kind::ipe, 270, 270, 135, 6.6, 10.2, 15, 0, 0},
    {Series_Kind::ipe, 300, 300, 150, 7.1, 10.7, 15, 0, 0},
    {Series_Kind::ipe, 330, 330, 160, 7.5, 11.5, 18, 0, 0},
    {Series_Kind::ipe, 360, 360, 170, 8.0, 12.7, 18, 0, 0},
    {Series_Kind::ipe, 400, 400, 180, 8.6, 13.5, 21, 0, 0},
    {Series_Kind::ipe, 450, 450, 190, 9.4, 14.6, 21, 0, 0},
    {Series_Kind::ipe, 500, 500, 200, 10.2, 16.0, 21, 0, 0},
    {Series_Kind::ipe, 550, 550, 210, 11.1, 17.2, 24, 0, 0},
    {Series_Kind::ipe, 600, 600, 220, 12.0, 19.0, 24, 0, 0},
    // HE A (EN 10365; DIN 1025-3 IPBl)
    {Series_Kind::hea, 100, 96, 100, 5.0, 8.0, 12, 0, 0},
    {Series_Kind::hea, 120, 114, 120, 5.0, 8.0, 12, 0, 0},
    {Series_Kind::hea, 140, 133, 140, 5.5, 8.5, 12, 0, 0},
    {Series_Kind::hea, 160, 152, 160, 6.0, 9.0, 15, 0, 0},
    {Series_Kind::hea, 180, 171, 180, 6.0, 9.5, 15, 0, 0},
    {Series_Kind::hea, 200, 190, 200, 6.5, 10.0, 18, 0, 0},
    {Series_Kind::hea, 220, 210, 220, 7.0, 11.0, 18, 0, 0},
    {Series_Kind::hea, 240, 230, 240, 7.5, 12.0, 21, 0, 0},
    {Series_Kind::hea, 260, 250, 260, 7.5, 12.5, 24, 0, 0},
    {Series_Kind::hea, 280, 270, 280, 8.0, 13.0, 24, 0, 0},
    {Series_Kind::hea, 300, 290, 300, 8.5, 14.0, 27, 0, 0},
    {Series_Kind::hea, 320, 310, 300, 9.0, 15.5, 27, 0, 0},
    {Series_Kind::hea, 340, 330, 300, 9.5, 16.5, 27, 0, 0},
    {Series_Kind::hea, 360, 350, 300, 10.0, 17.5, 27, 0, 0},
    {Series_Kind::hea, 400, 390, 300, 11.0, 19.0, 27, 0, 0},
    {Series_Kind::hea, 450, 440, 300, 11.5, 21.0, 27, 0, 0},
    {Series_Kind::hea, 500, 490, 300, 12.0, 23.0, 27, 0, 0},
    {Series_Kind::hea, 550, 540, 300, 12.5, 24.0, 27, 0, 0},
    {Series_Kind::hea, 600, 590, 300, 13.0, 25.0, 27, 0, 0},
    {Series_Kind::hea, 650, 640, 300, 13.5, 26.0, 27, 0, 0},
    {Series_Kind::hea, 700, 690, 300, 14.5, 27.0, 27, 0, 0},
    {Series_Kind::hea, 800, 790, 300, 15.0, 28.0, 30, 0, 0},
    {Series_Kind::hea, 900, 890, 300, 16.0, 30.0, 30, 0, 0},
    {Series_Kind::hea, 1000, 990, 300, 16.5, 31.0, 30, 0, 0},
    // HE B (EN 10365; DIN 1025-2 IPB)
    {Series_Kind::heb, 100, 100, 100, 6.0, 10.0, 12, 0, 0},
    {Series_Kind::heb, 120, 120, 120, 6.5, 11.0, 12, 0, 0},
    {Series_Kind::heb, 140, 140, 140, 7.0, 12.0, 12, 0, 0},
    {Series_Kind::heb, 160, 160, 160, 8.0, 13.0, 15, 0, 0},
    {Series_Kind::heb, 180, 180, 180, 8.5, 14.0, 15, 0, 0},
    {Series_Kind::heb, 200, 200, 200, 9.0, 15.0, 18, 0, 0},
    {Series_Kind::heb, 220, 220, 220, 9.5, 16.0, 18, 0, 0},
    {Series_Kind::heb, 240, 240, 240, 10.0, 17.0, 21, 0, 0},
    {Series_Kind::heb, 260, 260, 260, 10.0, 17.5, 24, 0, 0},
    {Series_Kind::heb, 280, 280, 280, 10.5, 18.0, 24, 0, 0},
    {Series_Kind::heb, 300, 300, 300, 11.0, 19.0, 27, 0, 0},
    {Series_Kind::heb, 320, 320, 300, 11.5, 20.5, 27, 0, 0},
    {Series_Kind::heb, 340, 340, 300, 12.0, 21.5, 27, 0, 0},
    {Series_Kind::heb, 360, 360, 300, 12.5, 22.5, 27, 0, 0},
    {Series_Kind::heb, 400, 400, 300, 13.5, 24.0, 27, 0, 0},
    {Series_Kind::heb, 450, 450, 300, 14.0, 26.0, 27, 0, 0},
    {Series_Kind::heb, 500, 500, 300, 14.5, 28.0, 27, 0, 0},
    {Series_Kind::heb, 550, 550, 300, 15.0, 29.0, 27, 0, 0},
    {Series_Kind::heb, 600, 600, 300, 15.5, 30.0, 27, 0, 0},
    {Series_Kind::heb, 650, 650, 300, 16.0, 31.0, 27, 0, 0},
    {Series_Kind::heb, 700, 700, 300, 17.0, 32.0, 27, 0, 0},
    {Series_Kind::heb, 800, 800, 300, 17.5, 33.0, 30, 0, 0},
    {Series_Kind::heb, 900, 900, 300, 18.5, 35.0, 30, 0, 0},
    {Series_Kind::heb, 1000, 1000, 300, 19.0, 36.0, 30, 0, 0},
    // HE M (EN 10365; DIN 1025-4 IPBv)
    {Series_Kind::hem, 100, 120, 106, 12.0, 20.0, 12, 0, 0},
    {Series_Kind::hem, 120, 140, 126, 12.5, 21.0, 12, 0, 0},
    {Series_Kind::hem, 140, 160, 146, 13.0, 22.0, 12, 0, 0},
    {Series_Kind::hem, 160, 180, 166, 14.0, 23.0, 15, 0, 0},
    {Series_Kind::hem, 180, 200, 186, 14.5, 24.0, 15, 0, 0},
    {Series_Kind::hem, 200, 220, 206, 15.0, 25.0, 18, 0, 0},
    {Series_Kind::hem, 220, 240, 226, 15.5, 26.0, 18, 0, 0},
    {Series_Kind::hem, 240, 270, 248, 18.0, 32.0, 21, 0, 0},
    {Series_Kind::hem, 260, 290, 268, 18.0, 32.5, 24, 0, 0},
    {Series_Kind::hem, 280, 310, 288, 18.5, 33.0, 24, 0, 0},
    {Series_Kind::hem, 300, 340, 310, 21.0, 39.0, 27, 0, 0},
    {Series_Kind::hem, 320, 359, 309, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 340, 377, 309, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 360, 395, 308, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 400, 432, 307, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 450, 478, 307, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 500, 524, 306, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 550, 572, 306, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 600, 620, 305, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 650, 668, 305, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 700, 716, 304, 21.0, 40.0, 27, 0, 0},
    {Series_Kind::hem, 800, 814, 303, 21.0, 40.0, 30, 0, 0},
    {Series_Kind::hem, 900, 910, 302, 21.0, 40.0, 30, 0, 0},
    {Series_Kind::hem, 1000, 1008, 302, 21.0, 40.0, 30, 0, 0},
    // UPN (EN 10365; DIN 1026-1), inner flange faces sloped 8 %
    {Series_Kind::upn, 80, 80, 45, 6.0, 8.0, 8.0, 4.0, 8},
    {Series_Kind::upn, 100, 100, 50, 6.0, 8.5, 8.5, 4.5, 8},
    {Series_Kind::upn, 120, 120, 55, 7.0, 9.0, 9.0, 4.5, 8},
    {Series_Kind::upn, 140, 140, 60, 7.0, 10.0, 10.0, 5.0, 8},
    {Series_Kind::upn, 160, 160, 65, 7.5, 10.5, 10.5, 5.5, 8},
    {Series_Kind::upn, 180, 180, 70, 8.0, 11.0, 11.0, 5.5, 8},
    {Series_Kind::upn, 200, 200, 75, 8.5, 11.5, 11.5, 6.0, 8},
    {Series_Kind::upn, 220, 220, 80, 9.0, 12.5, 12.5, 6.5, 8},
    {Series_Kind::upn, 240, 240, 85, 9.5, 13.0, 13.0, 6.5, 8},
    {Series_Kind::upn, 260, 260, 90, 10.0, 14.0, 14.0, 7.0, 8},
    {Series_Kind::upn, 280, 280, 95, 10.0, 15.0, 15.0, 7.5, 8},
    {Series_Kind::upn, 300, 300, 100, 10.0, 16.0, 16.0, 8.0, 8},
    // UPE (EN 10365; DIN 1026-2), parallel flanges
    {Series_Kind::upe, 80, 80, 50, 4.0, 7.0, 10, 0, 0},
    {Series_Kind::upe, 100, 100, 55, 4.5, 7.5, 10, 0, 0},
    {Series_Kind::upe, 120, 120, 60, 5.0, 8.0, 12, 0, 0},
    {Series_Kind::upe, 140, 140, 65, 5.0, 9.0, 12, 0, 0},
    {Series_Kind::upe, 160, 160, 70, 5.5, 9.5, 12, 0, 0},
    {Series_Kind::upe, 180, 180, 75, 5.5, 10.5, 12, 0, 0},
    {Series_Kind::upe, 200, 200, 80, 6.0, 11.0, 13, 0, 0},
    {Series_Kind::upe, 220, 220, 85, 6.5, 12.0, 13, 0, 0},
    {Series_Kind::upe, 240, 240, 90, 7.0, 12.5, 15, 0, 0},
    {Series_Kind::upe, 270, 270, 95, 7.5, 13.5, 15, 0, 0},
    {Series_Kind::upe, 300, 300, 100, 9.5, 15.0, 15, 0, 0},
    // Equal leg angles (EN 10056-1), toe radius r/2
    {Series_Kind::angle, 40, 40, 40, 4, 4, 6, 3, 0},
    {Series_Kind::angle, 50, 50, 50, 5, 5, 7, 3.5, 0},
    {Series_Kind::angle, 60, 60, 60, 6, 6, 8, 4, 0},
    {Series_Kind::angle, 70, 70, 70, 7, 7, 9, 4.5, 0},
    {Series_Kind::angle, 80, 80, 80, 8, 8, 10, 5, 0},
    {Series_Kind::angle, 90, 90, 90, 9, 9, 11, 5.5, 0},
    {Series_Kind::angle, 100, 100, 100, 10, 10, 12, 6, 0},
    {Series_Kind::angle, 100, 100, 100, 12, 12, 12, 6, 0},
    {Series_Kind::angle, 120, 120, 120, 10, 10, 13, 6.5, 0},
    {Series_Kind::angle, 120, 120, 120, 12, 12, 13, 6.5, 0},
    {Series_Kind::angle, 150, 150, 150, 12, 12, 16, 8, 0},
    {Series_Kind::angle, 150, 150, 150, 15, 15, 16, 8, 0},
    {Series_Kind::angle, 200, 200, 200, 20, 20, 18, 9, 0},
    // Unequal leg angles (EN 10056-1)
    {Series_Kind::angle, 100, 100, 75, 10, 10, 10, 5, 0},
    {Series_Kind::angle, 120, 120, 80, 10, 10, 11, 5.5, 0},
    {Series_Kind::angle, 150, 150, 100, 10, 10, 12, 6, 0},
    {Series_Kind::angle, 200, 200, 100, 12, 12, 15, 7.5, 0},
};
