// Helpers for the type tables: a cell is N(number), T("text"), I(integer), F(name), or _ when the row
// declares no such member. ZQ_CELL(Cell, Macro, args...) expands to Macro(value, args...) for a declared cell
// and to nothing for _, so a type declares exactly the members its row gives.
#pragma once

#define ZQ_CELL_N(x) 1, double(x)
#define ZQ_CELL_T(x) 1, x
#define ZQ_CELL_I(x) 1, x
#define ZQ_CELL_F(x) 1, x
#define ZQ_CELL__ 0, 0
#define ZQ_CELL(Cell, Macro, ...) ZQ_CELL_PICK(ZQ_CELL_##Cell, Macro, __VA_ARGS__)
#define ZQ_CELL_PICK(...) ZQ_CELL_PICK_(__VA_ARGS__)
#define ZQ_CELL_PICK_(Declared, Value, Macro, ...) ZQ_CELL_WHEN_##Declared(Macro, Value, __VA_ARGS__)
#define ZQ_CELL_WHEN_1(Macro, Value, ...) Macro(Value, __VA_ARGS__)
#define ZQ_CELL_WHEN_0(Macro, Value, ...)

// ZQ_FOR_EACH(Macro, arg, a, b, ...) expands to Macro(arg, a) Macro(arg, b) ...
#define ZQ_PARENS ()
#define ZQ_EXPAND(...) ZQ_EXPAND3(ZQ_EXPAND3(ZQ_EXPAND3(ZQ_EXPAND3(__VA_ARGS__))))
#define ZQ_EXPAND3(...) ZQ_EXPAND2(ZQ_EXPAND2(ZQ_EXPAND2(ZQ_EXPAND2(__VA_ARGS__))))
#define ZQ_EXPAND2(...) ZQ_EXPAND1(ZQ_EXPAND1(ZQ_EXPAND1(ZQ_EXPAND1(__VA_ARGS__))))
#define ZQ_EXPAND1(...) __VA_ARGS__
#define ZQ_FOR_EACH(Macro, arg, ...) __VA_OPT__(ZQ_EXPAND(ZQ_FOR_EACH_STEP(Macro, arg, __VA_ARGS__)))
#define ZQ_FOR_EACH_STEP(Macro, arg, first, ...) \
  Macro(arg, first) __VA_OPT__(ZQ_FOR_EACH_AGAIN ZQ_PARENS(Macro, arg, __VA_ARGS__))
#define ZQ_FOR_EACH_AGAIN() ZQ_FOR_EACH_STEP

// Declarations and definitions of a type's declared defaults. Each default is a function-local static,
// built on first use and destroyed when the library is unloaded.
// Declarations take the type too, so that one list of cells serves both the class and its definitions.
#define ZQ_DECLARE_DEFAULT(Value, Type, Member) ZQ_Value* Member() const override;
#define ZQ_DECLARE_CONSTANT(Value, Type, Member) int Member() const override;
// A constant text handed out as it stands; it builds no static.
#define ZQ_DECLARE_TEXT(Value, Type, Member) const char* Member() const override;
#define ZQ_DEFINE_DEFAULT(Value, Type, Member) \
  ZQ_Value* Type::Member() const {             \
    static ZQ_Value Default(Value, 0u);        \
    return &Default;                           \
  }
#define ZQ_DEFINE_CONSTANT(Value, Type, Member) \
  int Type::Member() const { return Value; }
#define ZQ_DEFINE_TEXT(Value, Type, Member) \
  const char* Type::Member() const { return Value; }

// The defaults a real quantity may declare, variable or real parameter alike; Action is DECLARE (in the
// class) or DEFINE (in the library's source).
#define ZQ_REAL_DEFAULTS(Action, Type, Value, Lower, Upper, Unit, Quantity, Row, Column) \
  ZQ_CELL(Column, ZQ_##Action##_CONSTANT, Type, ZQ_PQCol)                                \
  ZQ_CELL(Row, ZQ_##Action##_CONSTANT, Type, ZQ_PQRow)                                   \
  ZQ_CELL(Value, ZQ_##Action##_DEFAULT, Type, ZQ_DefaultVALUE)                           \
  ZQ_CELL(Lower, ZQ_##Action##_DEFAULT, Type, ZQ_DefaultLOWER)                           \
  ZQ_CELL(Quantity, ZQ_##Action##_DEFAULT, Type, ZQ_DefaultPHYSICALQUANTITY)             \
  ZQ_CELL(Unit, ZQ_##Action##_DEFAULT, Type, ZQ_DefaultBASEUOMNAME)                      \
  ZQ_CELL(Upper, ZQ_##Action##_DEFAULT, Type, ZQ_DefaultUPPER)

// What every variable and parameter type class has: a constructor that builds its base part with `false`
// and completes the object once, here, after this type's table is in place; destructor, copy assignment
// and dereference.
#define ZQ_TYPE_CLASS_BASICS(Type)     \
  explicit Type(bool complete = true); \
  ~Type() override;                    \
  Type& operator=(const Type& other);  \
  Type& operator*();
#define ZQ_DEFINE_TYPE_CLASS_BASICS(Type, Base) \
  Type::Type(bool complete) : Base(false) {     \
    if (complete) InitializeSystemAttributes(); \
  }                                             \
  Type::~Type() = default;                      \
  Type& Type::operator=(const Type& other) {    \
    Base::operator=(other);                     \
    return *this;                               \
  }                                             \
  Type& Type::operator*() { return *this; }
