// Eigenvalue tool for stiffened plates: elastic critical load factors
// alpha_cr of a rectangular plate, simply supported on all four edges, with
// longitudinal and transverse stiffeners, under bilinear normal stresses
// sigma_x, sigma_y and a uniform shear stress tau (EN 1993-1-5 Annex A and
// 4.5.1: alpha_cr from an elastic plate model).
//
// The deflection is a double sine series w = sum A_pq sin(p pi x/a)
// sin(q pi y/b), p = 1..M, q = 1..N (Rayleigh-Ritz); the energy of plate and
// stiffeners gives the stiffness matrix K, the work of the in-plane stresses
// the geometric matrix G, and the eigenproblem G x = mu K x gives
// alpha_cr = 1/mu_max.
//
// Units at this interface: lengths in cm, moduli in kN/m^2, stresses in
// N/mm^2 with compression positive.  Inside the tool works in kN and m.
//
// The records belong to the caller: the caller starts them from their
// defaults (the member initialisers below), sizes their arrays through the
// Resize_ operations and frees them with the Release_ operations.  The tool
// keeps its own working model, integral tables and matrices as process-wide
// storage that grows and is reused from call to call; it serves one solve at
// a time on the main thread and is not re-entrant.
#pragma once

#include <cstddef>

// One stiffener line.  Filled by the caller after Reset_Plbeul_Stiffener.
struct Plbeul_Stiffener {
  double position = 0.0;           // cm: distance of the line from x = 0 (transverse) or y = 0 (longitudinal)
  double eccentricity = 0.0;       // cm: distance e of the stiffener's centroid from the plate's mid-plane
  double E = 0.0;                  // kN/m^2: modulus of elasticity
  double G = 0.0;                  // kN/m^2: shear modulus
  double area = 0.0;               // cm^2: cross-section area A
  double inertia = 0.0;            // cm^4: I about the own centroidal axis parallel to the plate; bending stiffness E (A e^2 + I)
  double torsion_constant = 0.0;   // cm^4: St. Venant torsion constant I_T
  double line_spring = 0.0;        // kN/m^2: translational spring along the line
  double rotational_spring = 0.0;  // kN: rotational spring about the line
  double density = 0.0;            // mass per m^3: enters the second matrix times A (0 for buckling)
  double stress_factor = 1.0;      // -: share of the plate's normal stress at the line carried over the area
};

// Count, capacity and storage of a stiffener array (storage owned by the
// plate record, sized by Resize_Plbeul_Stiffeners).
struct Plbeul_Stiffener_Array {
  int count = 0;
  int capacity = 0;
  Plbeul_Stiffener* items = nullptr;
};

// The plate and its stiffeners.  Owned by the caller.
struct Plbeul_Plate {
  double length_a = 0.0;              // cm: panel length a, along x (direction of sigma_x)
  double width_b = 0.0;               // cm: panel width b, along y
  double thickness_t = 0.0;           // cm: plate thickness t
  double E = 0.0;                     // kN/m^2: modulus of elasticity
  double G = 0.0;                     // kN/m^2: shear modulus
  double nu = 0.0;                    // -: Poisson's ratio
  double bending_factor_x = 1.0;      // -: factor on E for the bending stiffness in x
  double bending_factor_y = 1.0;      // -: factor on E for the bending stiffness in y
  double foundation_stiffness = 0.0;  // kN/m^3: elastic foundation under the whole plate
  double density = 0.0;               // mass per m^3: enters the second matrix times t (0 for buckling)
  double sigma_x_factor = 1.0;        // -: factor on the sigma_x terms of G (not on stiffener terms)
  double sigma_y_factor = 1.0;        // -: factor on the sigma_y terms of G (not on stiffener terms)
  double tau_factor = 1.0;            // -: factor on the tau terms of G
  Plbeul_Stiffener_Array transverse_stiffeners;    // lines x = const, running in y
  Plbeul_Stiffener_Array longitudinal_stiffeners;  // lines y = const, running in x
};

// One local load of a load case.  Accepted and kept; the geometric matrix
// holds the distributed stresses only, so local loads add nothing to it.
struct Plbeul_Load_Entry {
  int kind = 0;         // 0 load on the edge y = 0, 1 on the edge y = b; other values are no local loads
  double start = 0.0;   // cm: x of the beginning of the loaded length
  double length = 0.0;  // cm: loaded length
  double value = 0.0;   // N: total load
};

struct Plbeul_Load_Entry_List {
  int count = 0;
  int capacity = 0;
  Plbeul_Load_Entry* items = nullptr;
};

// Corner order of the stress arrays: (x, y) = (0, 0), (0, b), (a, 0), (a, b).
inline constexpr int PLBEUL_CORNERS = 4;

// One load case.  Stresses bilinear between the corners.
struct Plbeul_Load_Case {
  double sigma_x[PLBEUL_CORNERS] = {};  // N/mm^2, compression positive: normal stress in x at the corners
  double tau = 0.0;                     // N/mm^2: shear stress, constant over the panel
  double sigma_y[PLBEUL_CORNERS] = {};  // N/mm^2, compression positive: normal stress in y at the corners
  Plbeul_Load_Entry_List entries;       // local loads
};

struct Plbeul_Load_Case_List {
  int count = 0;
  int capacity = 0;
  Plbeul_Load_Case* items = nullptr;
};

// Stress components: bit 1 << component of Plbeul_Control::components.
inline constexpr int PLBEUL_COMPONENT_SIGMA_X = 0;        // sigma_x alone (bit 1)
inline constexpr int PLBEUL_COMPONENT_SIGMA_Y = 1;        // sigma_y alone (bit 2)
inline constexpr int PLBEUL_COMPONENT_TAU = 2;            // tau alone (bit 4)
inline constexpr int PLBEUL_COMPONENT_SIGMA_X_TAU = 3;    // sigma_x with tau (bit 8)
inline constexpr int PLBEUL_COMPONENT_ALL = 4;            // sigma_x, sigma_y and tau together (bit 16)
inline constexpr int PLBEUL_COMPONENTS = 5;

// Solver choice of Plbeul_Control::solver; any other value chooses
// automatically (bisection for a stiffened plate, Jacobi otherwise).
inline constexpr int PLBEUL_SOLVER_AUTOMATIC = 0;
inline constexpr int PLBEUL_SOLVER_JACOBI = 1;
inline constexpr int PLBEUL_SOLVER_BISECTION = 3;

// Largest series n = terms_x * terms_y the tool accepts (70 x 70).  The
// bisection solver needs about 12 n^2 bytes; beyond this ceiling a solve
// fails with error_code -1 before anything is allocated.
inline constexpr int PLBEUL_MAX_TERMS = 4900;

// One solve.  Defaults are the values the plate-buckling methods use.
struct Plbeul_Control {
  int components = 16;       // bit set of the components to solve (bit 1 << component)
  int load_options = 1;      // options of the local-load terms (kept; add nothing)
  int terms_x = 1;           // M: half-waves sin(m pi x/a), m = 1..M
  int terms_y = 1;           // N: half-waves sin(n pi y/b), n = 1..N
  int load_terms = 20;       // local-load terms to prepare (kept; add nothing)
  int max_sweeps = 200;      // largest number of sweeps of the Jacobi solver
  double tolerance = 1e-6;   // convergence tolerance of both solvers
  int modes = 1;             // critical factors kept per load case and component
  int solver = PLBEUL_SOLVER_AUTOMATIC;  // 1 Jacobi, 3 Cholesky with Sturm bisection, other automatic
};

// The critical factors of one solve.  Owned by the caller, sized by the tool.
struct Plbeul_Result {
  int computed = 0;        // bit set of the components whose solve succeeded
  int case_count = 0;      // load cases the values are sized for
  int mode_count = 0;      // modes kept per load case and component
  int error_code = 0;      // 0 none; 1, 2, 3 from the last failed solve; -1 no working storage (or series out of range)
  double accuracy = 0.0;   // largest achieved accuracy of any solve of the run
  int slot[PLBEUL_COMPONENTS] = {-1, -1, -1, -1, -1};  // slot of each component in values, -1 not requested
  double* values = nullptr;       // critical factors [slot][load case][mode]; 0: none found or not computed
  std::size_t values_capacity = 0;  // doubles allocated in values (grows, never shrinks)
};

// All operations return 1 on success and 0 for a null record or when storage
// cannot be had, unless stated otherwise.

// All fields 0, stress_factor 1.0.
int Reset_Plbeul_Stiffener(Plbeul_Stiffener* item);
// All fields 0.
int Reset_Plbeul_Load_Entry(Plbeul_Load_Entry* entry);
// All stresses 0 and the entry count 0; the entry storage and capacity stay.
int Reset_Plbeul_Load_Case(Plbeul_Load_Case* load_case);

// Sets the counts of both stiffener arrays (negative counts count as 0).  An
// array that needs more than its capacity is reallocated to exactly the new
// count; every item that comes into use is reset.  When the transverse array
// cannot be grown, the longitudinal array is still resized and the result is
// 0; an array that cannot be grown keeps its former count and items.
int Resize_Plbeul_Stiffeners(Plbeul_Plate* plate, int transverse_count, int longitudinal_count);
// The same for the local loads of a load case (entries that come into use
// are reset).
int Resize_Plbeul_Load_Entries(Plbeul_Load_Case* load_case, int count);
// Beyond the capacity reallocates to exactly the new count with zeroed new
// cases; within the capacity only the count changes; shrinking resets every
// dropped case (keeping its entry storage) before the count is lowered.
int Resize_Plbeul_Load_Cases(Plbeul_Load_Case_List* list, int count);

// The i-th item of the longitudinal stiffener array, null outside 0..count-1.
Plbeul_Stiffener* Get_Plbeul_Stiffener(Plbeul_Plate* plate, int i);
// The i-th local load or load case, null outside 0..count-1.
Plbeul_Load_Entry* Get_Plbeul_Load_Entry(Plbeul_Load_Case* load_case, int i);
Plbeul_Load_Case* Get_Plbeul_Load_Case(Plbeul_Load_Case_List* list, int i);

// Sizes the result for the requested components (bit set), case_count load
// cases and mode_count modes (negative counts count as 0).  Slots go in
// component order to the requested components.  With case_count x
// mode_count = 0 everything is sized 0 and every slot is -1.  Otherwise
// computed, error_code and accuracy are cleared and values grows (never
// shrinks) to slots x case_count x mode_count doubles, all 0.  When that
// fails the counts become 0, every slot -1 and the result 0.
int Init_Plbeul_Result(Plbeul_Result* result, int components, int case_count, int mode_count);

// The stored factor of load case, mode and component (0..4); 0 for a null
// record, a negative or too large index, a component above 4 or one without
// slot.
double Get_Plbeul_Critical_Factor(const Plbeul_Result* result, int load_case, int mode, int component);

// 1 when |x| < 1e-6, else 0.
int Is_Plbeul_Zero(double x);

// The one entry of the tool: builds K from the plate and the control, and
// for every load case and requested component assembles G, solves and
// stores the critical factors (1/mu for the eigenvalues mu from the largest
// down; from the other end, negative, when no mu is positive).  Returns 1
// when every requested solve succeeded, 0 otherwise (also for a null
// argument); the result's error_code then tells why: 1, 2, 3 the solver's
// code (2: K not positive definite, see Factor_Packed_Cholesky), -1 no
// working storage or terms_x, terms_y below 1 or their product above
// PLBEUL_MAX_TERMS.
int Solve_Plbeul_Model(const Plbeul_Plate* plate, Plbeul_Load_Case_List* load_cases,
                       const Plbeul_Control* control, Plbeul_Result* result);

// Free the storage of the records' arrays and leave them empty (counts and
// capacities 0).  Null records are ignored.
void Release_Plbeul_Plate(Plbeul_Plate* plate);
void Release_Plbeul_Load_Cases(Plbeul_Load_Case_List* list);
void Release_Plbeul_Result(Plbeul_Result* result);
