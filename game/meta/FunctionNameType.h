#pragma once

// Which screen a hint pop-up speaks for.
enum class FunctionNameType { Dress = 0, PK = 1 };
