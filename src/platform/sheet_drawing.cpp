#include "platform/prop_sheet_model.h"

void Get_Screen_Size(int* width, int* height) {
  *width = 1280;
  *height = 1024;
}

int Field_Box_Width(int chars) { return chars * 7 + 10; }

void Save_Sheet_Background(const Prop_Sheet&) {}
void Restore_Sheet_Background(const Prop_Sheet&) {}
void Draw_Sheet_Chrome(const Prop_Sheet&) {}
void Draw_Sheet_Element(const Prop_Sheet&, const Sheet_Element&, int) {}
void Draw_Slider(const Slider_Geometry&, int) {}
void Save_Editor_Background(const Editor_Box&) {}
void Restore_Editor_Background(const Editor_Box&) {}
void Draw_Line_Editor(const Editor_Box&, const Line_Edit&) {}
void Draw_Funny_Text(int, int, const char*, int, int) {}
void Draw_Funny_Area(int, int, int, int, int) {}
