/*
 * Finds the closed loops of a thin-walled section on the one model, in two separate ways.
 * Find_Closed_Cells grows a tree over the nodes; a line that joins two nodes already in the tree
 * closes a cell, stored as a ring of directed steps. Winged_Edge_Structure instead sorts the lines
 * around the nodes by angle, groups them into connected parts and has Winged_Edge_Outline walk the
 * loop along each line side, whose signed area tells a cell from an outline. Both number the nodes
 * in node->mark, so neither can rely on marks left by the other. Append_Cell_Pair extends the
 * buffer of cell pairs and the number storage that goes with it.
 */
#include "section_analysis/section_topology.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "section_analysis/record_allocation.h"
#include "section_analysis/section_analysis.h"

namespace {

// Tells from which side of its first line a loop was started. The walk carries these bits
// unchanged to every side it visits, because two loops can share the same first line.
constexpr uint32_t STARTED_BITS = SIDE_STARTED_LEFT | SIDE_STARTED_RIGHT;

int Other_Side(int side) { return side == LEFT_SIDE ? RIGHT_SIDE : LEFT_SIDE; }

// ---------------------------------------------------------------------------
// Closed cells

// Stops Find_Closed_Cells at a full table of the tree.
int Stop_At_Table_Limit(Section_Model& model, int node_count) {
  // The node count is returned just as after a full search, so a caller learns of the stop only
  // from status and cell_count.
  model.status = SECTION_STATUS_TOPOLOGY_LIMIT;
  model.cell_count = CELLS_TABLE_LIMIT;
  return node_count;
}

// Slot 0 holds the line's origin that first brought the node into the tree; later slots hold
// closing lines. Not valid for the root, entry 0, which has no parent.
int Parent_Of(const Cell_Tree_Entry& entry) { return entry.arrival[0]; }

// Appends the step from -> to along line to the cell; a step whose line
// does not join its two nodes is reported.
void Add_Cell_Step(Closed_Cell& cell, Model_Node* from, Model_Node* to, Model_Line* line) {
  const bool joins = line && ((line->start_node == from && line->end_node == to) ||
                              (line->start_node == to && line->end_node == from));
  if (!joins) Print_Section_Diagnostic("Chaos: keine (Zell)-Linie gefunden!\n");
  // The step is kept even without a joining line, so the ring of nodes stays complete; readers of
  // steps must expect a null line.
  Grow_Or_Abort([&] { cell.steps.push_back(Cell_Step{from, to, joins ? line : nullptr}); });
}

// Builds the steps of the cell closed by line between the entry p (node n)
// and the entry q (node o), p having just been appended to q's arrivals.
void Build_Cell_Steps(std::vector<Cell_Tree_Entry>& tree, Closed_Cell& cell, int p, int q,
                      Model_Line* closing_line, int32_t stamp) {
  cell.steps.clear();
  // Mark p and its ancestors.
  for (int e = p;; e = Parent_Of(tree[e])) {
    // The stamp differs for each cell of a search, so marks from earlier cells need not be
    // cleared.
    tree[e].stamp = stamp;
    if (e == 0) break;  // the root
  }
  // The branch of o: from the arrival that precedes p up to the nearest
  // common ancestor, collected upwards and turned round afterwards.
  const Cell_Tree_Entry& reached = tree[q];
  // At least two arrivals exist here, the tree parent and p. Taking the last but one makes
  // successive cells at a node neighbours: arrivals from a, b and c give the cells a-b and b-c,
  // not a-b and a-c.
  const int r = reached.arrival[reached.arrival_count - 2];
  Add_Cell_Step(cell, tree[r].node, reached.node, reached.arrival_line[reached.arrival_count - 2]);
  int ancestor = r;
  // Ends at the root at the latest, which the first loop has stamped. With two parallel lines r
  // equals p, nothing is climbed and the cell has two steps.
  while (tree[ancestor].stamp != stamp) {
    const int parent = Parent_Of(tree[ancestor]);
    Add_Cell_Step(cell, tree[parent].node, tree[ancestor].node, tree[ancestor].arrival_line[0]);
    ancestor = parent;
  }
  // Each step already points away from the ancestor; only their order runs upwards, so reversing
  // the list is enough.
  std::reverse(cell.steps.begin(), cell.steps.end());
  // Across the closing line, then up the branch of n.
  Add_Cell_Step(cell, reached.node, tree[p].node, closing_line);
  for (int e = p; e != ancestor; e = Parent_Of(tree[e])) {
    Add_Cell_Step(cell, tree[e].node, tree[Parent_Of(tree[e])].node, tree[e].arrival_line[0]);
  }
}

// ---------------------------------------------------------------------------
// Winged edges

double Line_Loop_Area(const Model_Line& line) {
  // Signed area between the line and the model origin, positive when the line turns from y towards
  // z as seen from there. Summed round a closed loop the origin cancels out and the enclosed area
  // remains.
  const Line_Geometry& g = line.geometry;
  if (g.arc_subdivisions == 0) return Calc_Triangle_Moment(0, g.y_a, g.z_a, g.y_b, g.z_b);
  // Chords between the arc points at (2i/m - 1) phi; the first and the last
  // point are the line's end points.
  const int m = g.arc_subdivisions;
  double area = 0.0;
  double y_previous = g.y_a, z_previous = g.z_a;
  for (int i = 1; i <= m; ++i) {
    double y = g.y_b, z = g.z_b;
    if (i < m) {
      // With m = 4 the inner points lie at -phi/2, 0 and phi/2. They are set out from the arc
      // centre (y_m, z_m) along and across the chord, then turned into y and z.
      const double angle = (i * 2.0 / m - 1.0) * g.half_angle;
      const double along = g.radius * std::sin(angle);
      const double across = g.radius * std::cos(angle);
      y = g.y_m + along * g.cos_chord - across * g.sin_chord;
      z = g.z_m + along * g.sin_chord + across * g.cos_chord;
    }
    area += Calc_Triangle_Moment(0, y_previous, z_previous, y, z);
    y_previous = y;
    z_previous = z;
  }
  return area;
}

void Report_Walk_Fault(const Model_Line* line, uint32_t flags, const Model_Line* first) {
  Print_Section_Diagnostic("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->id, flags);
  Print_Section_Diagnostic("Fehler in _Winged_Edge_Outline: line %d\n", first->id);
}

}  // namespace

// ---------------------------------------------------------------------------
// Closed cells

void Release_Closed_Cells() {
  Section_Model& model = Current_Section_Model;
  // The cell records stay in the vector for the next search to refill, so cell_count and not
  // cells.size() tells how many are valid.
  for (Closed_Cell& cell : model.cells) {
    cell.steps.clear();
    cell.remaining = 0;
  }
  model.cell_count = 0;
}

// Breadth-first search from the first node. The result is in cell_count, a number of cells or one
// of the CELLS_ codes, while the return value is the number of nodes. In a connected model without
// loose or self-closing lines the count is lines - nodes + 1: a rectangle with one diagonal has 5
// - 4 + 1 = 2.
int Find_Closed_Cells() {
  Section_Model& model = Current_Section_Model;
  Release_Closed_Cells();
  int node_count = 0;
  for (Model_Node* node = model.first_node; node; node = node->next) {
    node->mark = 0;  // 0: not in the tree, else its entry + 1
    ++node_count;
  }
  for (Model_Line* line = model.first_line; line; line = line->next) line->mark = 0;
  if (node_count == 0) return 0;

  std::vector<Cell_Tree_Entry>& tree = model.cell_tree;
  // The table only grows and is reused between calls. One entry per node suffices, so it is not
  // resized during the search and references into it stay valid.
  if (tree.size() < static_cast<std::size_t>(node_count)) {
    try {
      tree.resize(static_cast<std::size_t>(node_count));
    } catch (const std::bad_alloc&) {
      model.cell_count = CELLS_NO_MEMORY;
      return node_count;
    }
  }

  int entries = 0;
  auto add_entry = [&](Model_Node* node) {
    tree[entries] = Cell_Tree_Entry{};
    tree[entries].node = node;
    node->mark = entries + 1;
    return entries++;
  };
  add_entry(model.first_node);

  int cells = 0;
  // The table is its own queue: entries rises while the loop runs. When p is taken up, the lines
  // at earlier entries are used up, so a closing line leads to an entry after p and never to an
  // ancestor of p.
  for (int p = 0; p < entries; ++p) {
    Model_Node* n = tree[p].node;
    for (Model_Line* line = model.first_line; line; line = line->next) {
      if (line->mark) continue;
      Model_Node* o;
      if (line->start_node == n) {
        o = line->end_node;
      } else if (line->end_node == n) {
        o = line->start_node;
      } else {
        continue;
      }
      // Marked before the far node is examined, so each line serves once, as a tree line or as a
      // closing line, and is not met again from its other end.
      line->mark = 1;
      if (!o || o == n) continue;  // no far node, or a line from the node to itself

      // Tested ahead of both cases below, since a tree line and a closing line each take a child
      // slot.
      if (tree[p].child_count == MAX_TREE_CHILDREN) {
        Print_Section_Diagnostic("Find_Closed_Cells: Knoten %d hat mehr als %d Nachfolger\n", n->id, MAX_TREE_CHILDREN);
        return Stop_At_Table_Limit(model, node_count);
      }
      if (o->mark == 0) {
        const int q = add_entry(o);
        tree[q].arrival[0] = p;
        tree[q].arrival_line[0] = line;
        tree[q].arrival_count = 1;
        tree[p].child[tree[p].child_count++] = q;
        continue;
      }

      // o is in the tree already: the line closes a cell.
      const int q = o->mark - 1;
      if (tree[q].arrival_count == MAX_TREE_ARRIVALS) {
        Print_Section_Diagnostic("Find_Closed_Cells: Knoten %d hat mehr als %d Zugaenge\n", o->id, MAX_TREE_ARRIVALS);
        return Stop_At_Table_Limit(model, node_count);
      }
      if (cells == MAX_CLOSED_CELLS) {
        Print_Section_Diagnostic("Find_Closed_Cells: mehr als %d geschlossene Zellen\n", MAX_CLOSED_CELLS);
        return Stop_At_Table_Limit(model, node_count);
      }
      tree[q].arrival[tree[q].arrival_count] = p;
      tree[q].arrival_line[tree[q].arrival_count] = line;
      ++tree[q].arrival_count;
      tree[p].child[tree[p].child_count++] = q;

      if (model.cells.size() <= static_cast<std::size_t>(cells)) {
        Grow_Or_Abort([&] { model.cells.emplace_back(); });
      }
      Build_Cell_Steps(tree, model.cells[static_cast<std::size_t>(cells)], p, q, line, cells + 1);
      ++cells;
      model.cell_count = cells;
    }
  }
  // A node that was not reached from the first one makes the code replace the count, although
  // cells of the reached part have been built.
  model.cell_count = entries < node_count ? CELLS_NOT_CONNECTED : cells;
  return node_count;
}

// ---------------------------------------------------------------------------
// Winged edges

int Compare_Line_Angles(const Model_Line* a, const Model_Line* b, const Model_Node* node) {
  // Direction in which the line leaves the node, taken along the arc's tangent, so that an arc and
  // a straight line over the same chord are told apart. With chord angle 0 and half angle pi/4 it
  // is pi/4 at the start and 3pi/4 at the end.
  auto angle_at_node = [node](const Model_Line* line) {
    const Line_Geometry& g = line->geometry;
    double angle = line->start_node == node ? g.chord_angle + g.half_angle
                                            : g.chord_angle + std::numbers::pi - g.half_angle;
    angle = std::fmod(angle, 2.0 * std::numbers::pi);
    if (angle < 0.0) angle += 2.0 * std::numbers::pi;
    // A tiny negative angle plus 2 pi can round to 2 pi itself; it must sort as 0, not last.
    if (angle >= 2.0 * std::numbers::pi) angle = 0.0;
    return angle;
  };
  const double angle_a = angle_at_node(a);
  const double angle_b = angle_at_node(b);
  return angle_a < angle_b ? -1 : (angle_a > angle_b ? 1 : 0);
}

// Signed integral of z^k over the triangle of the origin and the two points, for k from 0 to 3. It
// is the mean of z^k on the far side times twice the area over k + 2. For (1, 0), (1, 2) and k =
// 1: mean 1, product 2, result 2/3.
double Calc_Triangle_Moment(int k, double y_1, double z_1, double y_2, double z_2) {
  const double g = (z_1 + z_2) / 2.0;
  const double f = (z_2 - z_1) / 2.0;
  double mean;  // mean of z^k along the segment
  switch (k) {
    case 0: mean = 1.0; break;
    case 1: mean = g; break;
    case 2: mean = g * g + f * f / 3.0; break;
    case 3: mean = g * g * g + g * f * f; break;
    default: return 0.0;
  }
  return mean * (y_1 * z_2 - y_2 * z_1) / (k + 2);
}

// Follows one loop, going from start to end on a line's left side and from end to start on its
// right. It needs the angular links and cleared face_line entries from Winged_Edge_Structure. The
// cell or outline mark is set on the starting side only, once the loop closes; a fault ends the
// walk without a mark.
void Winged_Edge_Outline(Model_Line* first, uint32_t start_flags) {
  const uint32_t started = start_flags & STARTED_BITS;
  Model_Line* line = first;
  uint32_t flags = start_flags;
  int count = 0;
  double area = 0.0;
  for (;;) {
    int side;
    if (flags & SIDE_WALK_LEFT) {
      side = LEFT_SIDE;
    } else if (flags & SIDE_WALK_RIGHT) {
      side = RIGHT_SIDE;
    } else {
      Report_Walk_Fault(line, flags, first);
      return;
    }
    // A side belongs to one loop only; meeting a taken side before the start is reached again
    // means the links are inconsistent, and stopping here also prevents an endless walk.
    if (line->face_line[side]) {
      Print_Section_Diagnostic("Fehler in _Winged_Edge_Outline: line %d\n", first->id);
      return;
    }
    line->side_flags[side] = flags;
    line->face_line[side] = first;
    const int other = Other_Side(side);
    // Both tests are needed: the loops begun on the left and right of the same line have the same
    // face_line and differ only in the started bits. A line walked on both sides thus adds 1 and
    // takes it back.
    if (line->face_line[other] == first && (line->side_flags[other] & STARTED_BITS) == started) {
      --count;
    } else {
      ++count;
    }
    const double line_area = Line_Loop_Area(*line);
    area += side == LEFT_SIDE ? line_area : -line_area;

    // The next line at the far node.
    const bool previous = side == LEFT_SIDE ? (flags & SIDE_TURN_LEFT_SIDE) != 0
                                            : (flags & SIDE_TURN_RIGHT_SIDE) != 0;
    const bool next = side == LEFT_SIDE ? (flags & SIDE_TURN_RIGHT_SIDE) != 0
                                        : (flags & SIDE_TURN_LEFT_SIDE) != 0;
    if (!previous && !next) {
      Report_Walk_Fault(line, flags, first);
      return;
    }
    const Model_Node* far = side == LEFT_SIDE ? line->end_node : line->start_node;
    Model_Line* following;
    if (side == LEFT_SIDE) {
      following = previous ? line->end_previous : line->end_next;
    } else {
      following = previous ? line->start_previous : line->start_next;
    }
    uint32_t following_flags;
    // Links are null at a node with fewer than two lines.
    if (!following) {
      // A free end: back along the other side of the same line.
      following = line;
      following_flags = (side == LEFT_SIDE ? SIDE_WALK_RIGHT | SIDE_TURN_RIGHT_SIDE
                                           : SIDE_WALK_LEFT | SIDE_TURN_LEFT_SIDE) | started;
    } else if (following->start_node == far) {
      following_flags = SIDE_WALK_LEFT | SIDE_TURN_LEFT_SIDE | started;
    } else if (following->end_node == far) {
      following_flags = SIDE_WALK_RIGHT | SIDE_TURN_RIGHT_SIDE | started;
    } else {
      Report_Walk_Fault(following, flags, first);
      return;
    }

    // Line and flags must both match, since the walk may pass the other side of the first line
    // before it is complete. start_flags must therefore have the same form as the flags built
    // above.
    if (following == first && following_flags == start_flags) {
      const int start_side = (start_flags & SIDE_WALK_LEFT) ? LEFT_SIDE : RIGHT_SIDE;
      // A count of 0 means that each line was walked both ways, as around an open profile, where
      // the area is zero up to rounding and its sign says nothing. Otherwise an inner loop runs
      // with positive area and an outer one with negative area.
      first->side_flags[start_side] |= (count == 0 || area < 0.0) ? SIDE_OUTLINE : SIDE_CELL;
      return;
    }
    line = following;
    flags = following_flags;
  }
}

// The order of the stages matters: links first, then parts, then the walks that use the links, and
// last the copying of the loop marks. Returns the number of connected parts, or -1 when a node has
// too many lines.
int Winged_Edge_Structure() {
  Section_Model& model = Current_Section_Model;
  int n_lines = 0;
  int n_nodes = 0;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    line->side_flags[LEFT_SIDE] = line->side_flags[RIGHT_SIDE] = 0;
    line->start_previous = line->start_next = line->end_previous = line->end_next = nullptr;
    line->face_line[LEFT_SIDE] = line->face_line[RIGHT_SIDE] = nullptr;
    line->part_line = nullptr;
    ++n_lines;
  }
  for (Model_Node* node = model.first_node; node; node = node->next) ++n_nodes;

  // The lines around every node in angular order, linked cyclically.
  Model_Line* around[MAX_LINES_AT_NODE];
  for (Model_Node* node = model.first_node; node; node = node->next) {
    int count = 0;
    for (Model_Line* line = model.first_line; line; line = line->next) {
      if (line->start_node != node && line->end_node != node) continue;
      if (count == MAX_LINES_AT_NODE) {
        Print_Section_Diagnostic("_Winged_Edge_Structure: Knoten %d hat mehr als %d Linien\n", node->id,
                                 MAX_LINES_AT_NODE);
        model.status = SECTION_STATUS_TOPOLOGY_LIMIT;
        return -1;
      }
      around[count++] = line;
    }
    if (count < 2) continue;
    // Lines leaving at equal angles keep their list order, so the links do not depend on the
    // sorting algorithm.
    std::stable_sort(around, around + count, [node](const Model_Line* a, const Model_Line* b) {
      return Compare_Line_Angles(a, b, node) < 0;
    });
    for (int j = 0; j < count; ++j) {
      Model_Line* line = around[j];
      // Adding count keeps the index from going negative. With two lines at the node, previous and
      // next are both the other line.
      Model_Line* previous = around[(j + count - 1) % count];
      Model_Line* next = around[(j + 1) % count];
      if (line->start_node == node) {
        line->start_previous = previous;
        line->start_next = next;
      }
      if (line->end_node == node) {
        line->end_previous = previous;
        line->end_next = next;
      }
    }
  }

  // Connected parts: every part is represented by its first line in list
  // order.  Node marks carry the number of the part being grown.
  for (Model_Node* node = model.first_node; node; node = node->next) node->mark = 0;
  int n_parts = 0;
  auto label_nodes = [](Model_Line* line, int label) {
    if (line->start_node) line->start_node->mark = label;
    if (line->end_node) line->end_node->mark = label;
  };
  for (Model_Line* part = model.first_line; part; part = part->next) {
    if (part->part_line) continue;
    const int label = ++n_parts;
    part->part_line = part;
    label_nodes(part, label);
    // Lines may be listed in any order, so passes repeat until one adds nothing. For 1-2, 3-4, 2-3
    // the first pass takes 2-3 and only the second 3-4. Starting after part is enough, since
    // earlier lines already have a part.
    for (bool grown = true; grown;) {
      grown = false;
      for (Model_Line* line = part->next; line; line = line->next) {
        if (line->part_line) continue;
        if ((line->start_node && line->start_node->mark == label) ||
            (line->end_node && line->end_node->mark == label)) {
          line->part_line = part;
          label_nodes(line, label);
          grown = true;
        }
      }
    }
  }

  // Loops on both sides of every line.
  int n_cells = 0;
  // Starting only on sides not yet visited walks each loop once and counts its cell once.
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (!line->face_line[LEFT_SIDE]) {
      Winged_Edge_Outline(line, LOOP_START_LEFT);
      if (line->side_flags[LEFT_SIDE] & SIDE_CELL) ++n_cells;
    }
    if (!line->face_line[RIGHT_SIDE]) {
      Winged_Edge_Outline(line, LOOP_START_RIGHT);
      if (line->side_flags[RIGHT_SIDE] & SIDE_CELL) ++n_cells;
    }
  }

  // Every side takes the cell and outline marks of its loop.
  for (Model_Line* line = model.first_line; line; line = line->next) {
    for (int side : {RIGHT_SIDE, LEFT_SIDE}) {
      const Model_Line* first = line->face_line[side];
      if (!first) {
        Print_Section_Diagnostic(side == RIGHT_SIDE ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                                                    : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                                 line->id);
        continue;
      }
      const uint32_t flags = line->side_flags[side];
      uint32_t marks = 0;
      // The started bits tell which side of the first line holds the marks of this loop; the other
      // side may belong to a different one.
      if (flags & SIDE_STARTED_LEFT) {
        marks = first->side_flags[LEFT_SIDE];
      } else if (flags & SIDE_STARTED_RIGHT) {
        marks = first->side_flags[RIGHT_SIDE];
      }
      line->side_flags[side] |= marks & (SIDE_CELL | SIDE_OUTLINE);
    }
  }

  // Euler's relation for a plane graph: a single square gives 4 + 1 - 4 - 1 = 0. A node without
  // lines raises the sum by 1, as it belongs to no part. A nonzero value is only reported.
  const int euler = n_nodes + n_cells - n_lines - n_parts;
  if (euler != 0) {
    Print_Section_Diagnostic(
        "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n", n_nodes,
        n_cells, n_lines, n_parts, euler);
  }
  return n_parts;
}

// ---------------------------------------------------------------------------
// Cell buffer

int Append_Cell_Pair(const Model_Line* first_line, uint32_t side_flags) {
  // Returns 1, or 0 when memory runs out; count and the stored pairs are then unchanged.
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  const int n = buffer.count + 1;
  if (n > buffer.capacity) {
    // Leaves room for ten more pairs. The first call reserves 11 pairs and 11 * 11 + 3 * 11 = 154
    // numbers, matching the square matrix and three right-hand sides that Solve_Cell_System takes.
    const std::size_t capacity = static_cast<std::size_t>(buffer.count) + 11;
    try {
      buffer.pairs.reserve(capacity);
      buffer.system.reserve(capacity * capacity + 3 * capacity);
    } catch (const std::bad_alloc&) {
      Print_Section_Diagnostic("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      return 0;
    }
    // Raised only after both reservations succeed, so capacity never promises more than either
    // vector holds.
    buffer.capacity = static_cast<int32_t>(capacity);
  }
  // Within the capacity: no allocation.
  buffer.pairs.resize(static_cast<std::size_t>(n));
  buffer.pairs[static_cast<std::size_t>(n) - 1] = Cell_Pair{first_line, side_flags};
  buffer.count = n;
  // Old numbers keep their flat positions while the row length changes, so a matrix stored by rows
  // has to be filled anew after an append.
  buffer.system.resize(static_cast<std::size_t>(n) * n + 3 * static_cast<std::size_t>(n));
  return 1;
}
