#pragma once
// The groups of the built-in library, and what their functions share.

#include <string>

#include "platform/expr/functions.h"

namespace plat::expr::builtins {

void addTexts(FunctionLibrary& lib);
void addNumbers(FunctionLibrary& lib);
void addDates(FunctionLibrary& lib);
void addLogic(FunctionLibrary& lib);
void addTransform(FunctionLibrary& lib);

/// Registers a function whose nulls make a null result.
void define(FunctionLibrary& lib, const char* name, int minArgs, int maxArgs,
            std::function<values::Value(const Args&)> body,
            std::function<Shape(const ShapeArgs&)> shape = {});

/// Shape rules that several functions use.
Shape fixed(values::Type type, int width = 0);
std::function<Shape(const ShapeArgs&)> always(values::Type type, int width = 0);
/// The shape of argument `i`.
std::function<Shape(const ShapeArgs&)> likeArg(size_t i);
/// A whole-number constant argument, or `otherwise`.
int constantInt(const ShapeArgs& a, size_t i, int otherwise);

/// A value as text the way TRANSFORM() writes it without a picture.
std::string display(const values::Value& v);

}  // namespace plat::expr::builtins
