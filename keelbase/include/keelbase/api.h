/// What lets one public header serve both C11 and C++.
#pragma once

#include <assert.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

/// Marks a class or function as exported; every other symbol is hidden.
#define KIT_API __attribute__((visibility("default")))

/// Hosts are compiled against the layout of the public records.
#define KIT_ASSERT_SIZE(type, bytes) static_assert(sizeof(type) == (bytes), "public layout")
#define KIT_ASSERT_OFFSET(type, field, bytes) static_assert(offsetof(type, field) == (bytes), "public layout")

/// The host's native window id: `QWidget::winId()`, a GTK window's XID, a WinForms `Control.Handle` or an
/// Xlib `Window`, cast to a pointer.
typedef void* HWND;

#ifdef __cplusplus

#define KIT_BEGIN_NAMESPACE namespace KELOLUMAREX {
#define KIT_END_NAMESPACE }
#define KIT_BEGIN_C extern "C" {
#define KIT_END_C }
/// A 32-bit enumeration. It can hold any value a host passes, named or not.
#define KIT_ENUM(name) enum name : int32_t
/// A reference in C++ and a pointer in C; the two are passed alike.
#define KIT_REF(type) type&
/// A field's initial value in C++. A C host fills the record itself.
#define KIT_DEFAULT(value) = value

#else

#include <uchar.h>

#define KIT_BEGIN_NAMESPACE
#define KIT_END_NAMESPACE
#define KIT_BEGIN_C
#define KIT_END_C
#define KIT_ENUM(name)    \
    typedef int32_t name; \
    enum
#define KIT_REF(type) type*
#define KIT_DEFAULT(value)

#endif
