/*
 * Turns a section descriptor into an analysed model in the program-wide Current_Section_Model.
 * Calc_Section_Values_By_Descriptor registers the material, sets the flags and asks for the values
 * at mid-member; Calc_Descriptor_Values_At makes the request and either finds the model still
 * standing by its key or has it rebuilt. A rebuild lays nodes and lines, copies them into the
 * model arrays, centres both, enters the table values and then runs the analysis, and each step
 * relies on the ones before. The results stay in the shared model; the returned descriptor merely
 * signals success.
 */
#include "cross_sections/descriptor_route.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cross_sections/database_line_model.h"
#include "cross_sections/profile_files.h"
#include "cross_sections/profile_library_link.h"
#include "cross_sections/section_cache.h"
#include "materials/steel_grade_library.h"
#include "section_analysis/line_stress_tables.h"
#include "section_analysis/plate_groups.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"

Section_Descriptor Current_Section_Descriptor;
uint32_t Section_Value_Flags = 0x1E;

namespace {

constexpr int NAME_TEXT_SIZE = 40;
constexpr int MODEL_NAME_LENGTH = 27;
constexpr double RADIANS = 0.017453292519943295;  // per degree
constexpr int GRADE_NUMBER_AFTER_TABLE = 48;      // the first grade number after the built-in grades
constexpr int SLOT_SET_1 = 101, SLOT_SET_0 = 100;  // user-grade slots the route assigns
constexpr int STEEL_SET_1 = 0x18000, STEEL_SET_0 = 0x8000;

bool Descriptor_Set = false;
int Slot_Set_1 = 0, Slot_Set_0 = 0;

// Registers the material as the user grade of its set when it carries own
// values or the grade number after the built-in table.
void Register_Section_Grade(const Material_Record& m) {
  // Steel of the built-in table goes to set 1, library steel to set 0. The first registration of a
  // set takes its fixed slot, for set 1 the id 0x18000 | 101 = 0x18065, and gives the row its name
  // and thickness limits. Later ones fetch that row, so name and limits stay while the constants
  // and strengths below are overwritten.
  const bool steel = m.kind == MATERIAL_KIND_STEEL_TABLE || m.kind == MATERIAL_KIND_STEEL_LIBRARY;
  if (!m.own_values && !(steel && m.grade == GRADE_NUMBER_AFTER_TABLE)) return;
  Steel_Grade row;
  if (steel) {
    const bool set_1 = m.kind == MATERIAL_KIND_STEEL_TABLE;
    // A reference, so that the assignment below marks the set as occupied for the rest of the run.
    int& slot = set_1 ? Slot_Set_1 : Slot_Set_0;
    const int base = set_1 ? STEEL_SET_1 : STEEL_SET_0;
    if (slot == 0) {
      slot = set_1 ? SLOT_SET_1 : SLOT_SET_0;
      row.id = base | slot;
      row.name = "frei";
      row.thickness_limit = 40.0;
      row.largest_thickness = 80.0;
    } else {
      row = Find_Steel_Grade(base | slot);
    }
  } else if (m.kind == MATERIAL_KIND_ALUMINIUM && m.own_values) {
    row = Find_Steel_Grade(STEEL_SET_1 | Slot_Set_1);
    row.id = STEEL_SET_1 | Slot_Set_1;
  } else {
    return;
  }
  row.E = m.E;
  row.G = m.G;
  row.nu = m.nu;
  // The material holds the coefficient in units of 1e-5: 1.2 becomes 1.2e-5.
  row.alpha_T = m.alpha_T * 1e-5;
  // The yield strength of the first two thickness bands; a material without
  // band values gives its strength in force.
  row.f_y_to_limit = m.band[0].f_y > 0.0 ? m.band[0].f_y : m.f_y;
  // Without a strength in the second band the first value holds above the limit too: bands of 355
  // and 0 give 355 for both.
  row.f_y_above_limit = m.band[1].f_y > 0.0 ? m.band[1].f_y : row.f_y_to_limit;
  row.f_u = m.band[0].f_u > 0.0 ? m.band[0].f_u : m.f_u;
  row.weld_factor = m.beta_w;
  Register_User_Steel_Grade(row);
}

// The key of a request: the descriptor's kind and its request values.
Section_Cache_Key Request_Key(const Section_Value_Request& request, const char* name_text) {
  Section_Cache_Key key;
  key.fixed.kind = request.shape;
  std::memcpy(key.fixed.descriptor, &request, sizeof request);
  // The text follows the 12 bytes of the request. All 40 bytes count, also those behind the
  // terminating zero, so the buffer must be zero-filled beforehand; leftovers would give the same
  // name a different key.
  std::memcpy(key.fixed.descriptor + sizeof request, name_text, NAME_TEXT_SIZE);
  return key;
}

// The model of the database's line model (I sections, 6 nodes and 5 lines),
// moved by (-b, -h).  False when the line model does not serve.
bool Build_From_Line_Model(const char* name, const double* v) {
  // The record and the counts are checked before the first node is added, so a false return has
  // put nothing into the model.
  const Profile_Data_Record* entry = Find_Profile_Data(name);
  if (!entry || entry->family != 'D') return false;
  const std::unique_ptr<Profile_Line_Model> model = Build_Profile_Line_Model(entry);
  if (!model || model->node_count != 6 || model->line_count != 5) return false;
  // The shift brings the nodes into the frame Build_I_Section uses, y from -b to 0 and z from -h
  // to 0. The table centroid is entered relative to that frame, so both builders have to keep to
  // it.
  const double b = v[PF_B], h = v[PF_H];
  for (int i = 0; i < model->node_count; ++i)
    Add_Model_Node(i + 1, model->nodes[i].y - b, model->nodes[i].z - h);
  for (int i = 0; i < model->line_count; ++i) {
    const Profile_Model_Line& l = model->lines[i];
    // The parameters go by position: thicknesses, rise, angles in radians, then the radii grouped
    // by line end with left before right, whereas the struct groups them by side.
    const double parameters[9] = {l.t_start,           l.t_end,         l.rise,
                                  l.angle_start * RADIANS, l.angle_end * RADIANS, l.left_start,
                                  l.right_start,       l.left_end,      l.right_end};
    Add_Model_Line(i + 1, LINE_KIND_PLATE, l.start + 1, l.end + 1, parameters);
  }
  return true;
}

// The six-node I section of the table values, with the plate data of its
// lines: outstands (b/2 - t_w/2 - c)/t_f, the web (h - 2 t_f - 2 c)/t_w,
// c the root radius (min(t_w, t_f) without one).
void Build_I_Section(const double* v) {
  const double h = v[PF_H], b = v[PF_B], t_w = v[PF_T_W], t_f = v[PF_T_F], r = v[PF_R];
  Add_Model_Node(1, 0.0, t_f / 2 - h);
  Add_Model_Node(2, -b / 2, t_f / 2 - h);
  Add_Model_Node(3, -b, t_f / 2 - h);
  Add_Model_Node(4, 0.0, -t_f / 2);
  Add_Model_Node(5, -b / 2, -t_f / 2);
  Add_Model_Node(6, -b, -t_f / 2);
  // Each flange line starts at its tip and ends at the web. The plate code set below, start free,
  // depends on this direction.
  Add_Uniform_Model_Line(1, 1, 2, t_f);
  Add_Uniform_Model_Line(2, 3, 2, t_f);
  Add_Uniform_Model_Line(3, 2, 5, t_w);
  Add_Uniform_Model_Line(4, 4, 5, t_f);
  Add_Uniform_Model_Line(5, 6, 5, t_f);
  // IPE300 with h 30, b 15, t_w 0.71, t_f 1.07 and r 1.5 cm gives (7.5 - 0.355 - 1.5)/1.07 = 5.28
  // for an outstand and (30 - 2.14 - 3)/0.71 = 35.0 for the web.
  const double c = r > 0.01 ? r : std::fmin(t_w, t_f);
  Plate_Table& plates = Current_Section_Model.arrays.plates;
  for (int i = 0; i < 5; ++i) {
    const bool web = i == 2;
    plates.support_code[i] = web ? PLATE_CODE_BOTH_SUPPORTED : PLATE_CODE_START_FREE;
    plates.c_over_t[i] = web ? (h - 2 * t_f - 2 * c) / t_w : (b / 2 - t_w / 2 - c) / t_f;
    plates.edge_point_start[i] = STRESS_ROWS_PER_LINE * i;
    plates.edge_point_end[i] = STRESS_ROWS_PER_LINE * i + STRESS_ROW_END_NODE;
  }
}

// The node and line tables of the model arrays.
void Fill_Model_Tables() {
  Section_Model_Arrays& a = Current_Section_Model.arrays;
  int n = 0;
  for (Model_Node* node = Current_Section_Model.first_node; node && n < MODEL_ARRAY_CAPACITY; node = node->next, ++n) {
    // The mark keeps the node's array index, from which the line loop below gets its end indices.
    // The nodes therefore have to be numbered first.
    node->mark = n;
    a.node_id[n] = node->id;
    a.node_y[n] = static_cast<float>(node->y);
    a.node_z[n] = static_cast<float>(node->z);
  }
  a.node_count = n;
  int m = 0;
  for (Model_Line* line = Current_Section_Model.first_line; line && m < MODEL_ARRAY_CAPACITY; line = line->next, ++m) {
    a.line_id[m] = line->id;
    a.start_node_index[m] = line->start_node ? line->start_node->mark : -1;
    a.end_node_index[m] = line->end_node ? line->end_node->mark : -1;
    // A tapered line enters the arrays with its mean thickness: 1.0 and 1.4 give 1.2.
    a.line_thickness[m] = static_cast<float>((line->t_a + line->t_b) / 2);
  }
  a.line_count = m;
}

// Enters the table values that Section_Value_Flags asks for as supplied
// values of the analysis.
void Enter_Table_Values(const double* v, double shift_y, double shift_z) {
  Section_Model& model = Current_Section_Model;
  double* r = model.results.value;
  if (Section_Value_Flags & SECTION_OPTION_GIVEN_BASIC) {
    r[RESULT_A] = v[PF_A];
    // The table measures the centroid from the left and bottom edges, while the model is centred
    // by subtracting the shift. For a width of 15, the nodes run from -15 to 0 and the shift is
    // -7.5; a left distance of 7.5 then gives -7.5 + 7.5 = 0, the centre.
    r[RESULT_Y_S] = -v[PF_Y_LEFT] - shift_y;
    r[RESULT_Z_S] = -v[PF_Z_BOTTOM] - shift_z;
    r[RESULT_THETA] = std::atan(v[PF_TAN_ALPHA]);
    r[RESULT_I_U] = v[PF_I_1];
    r[RESULT_I_V] = v[PF_I_2];
    // The moduli of the plus side are stored positive and those of the minus side negative,
    // whatever sign the table carries.
    r[RESULT_W_U_PLUS] = std::fabs(v[PF_W_1_MAX]);
    r[RESULT_W_U_MINUS] = -std::fabs(v[PF_W_1_MIN]);
    r[RESULT_W_V_PLUS] = std::fabs(v[PF_W_2_MAX]);
    r[RESULT_W_V_MINUS] = -std::fabs(v[PF_W_2_MIN]);
    model.options |= SECTION_OPTION_GIVEN_BASIC;
  }
  // Both plastic moduli must be present. With a zero in either, neither is entered and the option
  // bit is not set here; torsion and warping below are handled the same way, each on its own.
  if ((Section_Value_Flags & SECTION_OPTION_GIVEN_PLASTIC) && v[PF_W_PL_1] > 0.0 && v[PF_W_PL_2] > 0.0) {
    r[RESULT_W_PL_Y] = v[PF_W_PL_1];
    r[RESULT_W_PL_Z] = v[PF_W_PL_2];
    model.options |= SECTION_OPTION_GIVEN_PLASTIC;
  }
  if ((Section_Value_Flags & SECTION_OPTION_GIVEN_TORSION) && v[PF_I_T] > 0.0) {
    r[RESULT_I_T] = v[PF_I_T];
    model.options |= SECTION_OPTION_GIVEN_TORSION;
  }
  if ((Section_Value_Flags & SECTION_OPTION_GIVEN_WARPING) && v[PF_I_W] > 0.0) {
    r[RESULT_I_OMEGA] = v[PF_I_W];
    model.options |= SECTION_OPTION_GIVEN_WARPING;
  }
}

}  // namespace

int Init_Section_Descriptor(Section_Descriptor* descriptor) {
  if (!descriptor) return 0;
  *descriptor = Section_Descriptor{};
  return 1;
}

int Make_Section_Value_Request(const Section_Descriptor* descriptor, double /*position*/,
                               Section_Value_Request* request, double* dimensions, char* name_text) {
  if (!descriptor || !request || !dimensions || !name_text) return 0;
  *request = Section_Value_Request{};
  std::fill(dimensions, dimensions + 8, 0.0);
  request->kind_word = descriptor->kind_word;
  // One byte longer than the descriptor's field, so a name that fills all 36 characters still ends
  // in a zero. The text buffer then keeps at most 35 of them behind its four-character prefix.
  char name[DESCRIPTOR_NAME_SIZE + 1] = {};
  std::memcpy(name, descriptor->name, DESCRIPTOR_NAME_SIZE);
  std::snprintf(name_text, NAME_TEXT_SIZE, "%c   %s", descriptor->mirrored ? '-' : ' ', Trim_Into_Buffer(name));
  // Any other descriptor leaves the shape at -1, which Calc_Descriptor_Section_Values answers with
  // status 1. The dimensions stay zero in either case.
  if (descriptor->type != 999 && descriptor->parametric == 0 && descriptor->tapered == 0) {
    request->shape = 0;
    request->reference = descriptor->reference;
  }
  return 1;
}

int Calc_Descriptor_Section_Values(const double* placement, const Section_Value_Request* request,
                                   const char* name_text, const double* /*dimensions*/, int /*result_kind*/,
                                   const char* /*special_file*/, std::FILE* messages) {
  if (!request || !name_text || request->shape != 0 || request->reference <= 0) return 1;
  // Skips the mirror sign and the three blanks that Make_Section_Value_Request puts in front of
  // the name.
  const char* name = name_text + 4;
  const int family = Get_Profile_Family(name);
  if (family == 11 || family == 12) return 1;
  float found[PROFILE_FILE_FLOATS] = {};
  char code[5] = {};
  if (Find_Profile(name, found, code) == 0 && messages) std::fputs(" Profil nicht bekannt.\n", messages);
  double v[PROFILE_FILE_FLOATS];
  for (int i = 0; i < PROFILE_FILE_FLOATS; ++i) v[i] = found[i];

  Init_Section_Model();
  Section_Model& model = Current_Section_Model;
  model.arrays = Section_Model_Arrays{};
  // Without the profile manager, or when the line model does not serve, the six-node section is
  // built on a freshly emptied model. The flag is needed again at the end for the plate data.
  const bool from_line_model = Has_Profile_Manager() && Build_From_Line_Model(name, v);
  if (!from_line_model) {
    Init_Section_Model();
    model.arrays = Section_Model_Arrays{};
    Build_I_Section(v);
  }
  Fill_Model_Tables();
  std::snprintf(model.name, sizeof model.name, "%.*s", MODEL_NAME_LENGTH, name);

  double y_min, z_min, y_max, z_max;
  Calc_Model_Extents(&y_min, &z_min, &y_max, &z_max);
  const double cy = (y_min + y_max) / 2, cz = (z_min + z_max) / 2;
  if (cy != 0.0 || cz != 0.0) {
    const double move[3] = {-cy, -cz, 0.0};
    Transform_Section_Model(move);
    // The arrays hold float copies taken before the move, so they are shifted by the same amounts
    // to stay in step with the nodes.
    for (int i = 0; i < model.arrays.node_count; ++i) {
      model.arrays.node_y[i] = static_cast<float>(model.arrays.node_y[i] - cy);
      model.arrays.node_z[i] = static_cast<float>(model.arrays.node_z[i] - cz);
    }
  }
  // The values refer to the centred model, hence the shifts, and have to be in place before the
  // analysis, which takes them as supplied.
  Enter_Table_Values(v, cy, cz);
  if (placement) Transform_Section_Model(placement);

  int status = Analyse_Section_Model();
  // A status of 1 or more stops the chain and is returned. Build_I_Section has already written its
  // plate data, so that step is left to the line model.
  if (status < 1) status = Fill_Line_Stress_Tables();
  if (status < 1 && from_line_model) status = Fill_Line_Plate_Data();
  return status;
}

int Calc_Descriptor_Values_At(Section_Descriptor* descriptor, double position, const double* placement,
                              int result_kind) {
  Section_Value_Request request;
  double dimensions[8];
  char name_text[NAME_TEXT_SIZE] = {};
  if (!Make_Section_Value_Request(descriptor, position, &request, dimensions, name_text)) return 0;
  // The one model still holds this section when no other analysis ran since
  // (the key stands) and no one has emptied the model (every new model is
  // named " " until its builder names it).
  const Section_Cache_Key key = Request_Key(request, name_text);
  const Section_Cache_Key* last = Descriptor_Route_Key();
  char model_name[SECTION_NAME_SIZE];
  std::snprintf(model_name, sizeof model_name, "%.*s", MODEL_NAME_LENGTH, name_text + 4);
  const Section_Model& model = Current_Section_Model;
  if (!placement && last && Compare_Section_Cache_Key(&key, last) == 0 && model.status == SECTION_STATUS_VALID &&
      model.first_line && std::strcmp(model.name, model_name) == 0)
    return 1;
  if (Calc_Descriptor_Section_Values(placement, &request, name_text, dimensions, result_kind, nullptr, nullptr) >= 1)
    return 0;
  // A placement is not part of the key. Remembering a moved model would let a later request
  // without placement take it for the unmoved one.
  if (!placement) Remember_Descriptor_Route_Key(key);
  return 1;
}

const Section_Descriptor* Calc_Section_Values_By_Descriptor(const Cross_Section* section, int /*mode*/) {
  if (!section) return nullptr;
  Register_Section_Grade(section->material);
  Section_Value_Flags = SECTION_VALUE_FLAGS_ROUTE;
  // The default is laid down once per run; later calls compute the descriptor in whatever state it
  // then has.
  if (!Descriptor_Set) {
    Init_Section_Descriptor(&Current_Section_Descriptor);
    Descriptor_Set = true;
  }
  if (!Calc_Descriptor_Values_At(&Current_Section_Descriptor, 0.5, nullptr, 2)) return nullptr;
  return &Current_Section_Descriptor;
}

int Descriptor_Grade_Slot(int set) { return set == 1 ? Slot_Set_1 : Slot_Set_0; }
