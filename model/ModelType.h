#pragma once
// The variants of the radio family. Documents, cells and files keep the model type as a number
// (its line of "GI_App_InitialFile"); numbers outside the four variants, such as the spare
// types 4 and 5, behave as Lmr.
enum class ModelType { Lmr = 0, Pmr = 1, VeltPmr = 2, RIva446 = 3 };
// The model type numbers a document can have: the four variants and the spare types 4 and 5.
constexpr int ModelTypeCount = 6;

constexpr ModelType ModelOf(int modelType)
{
    return modelType >= 0 && modelType <= 3 ? static_cast<ModelType>(modelType) : ModelType::Lmr;
}

// The variants with analogue signalling (2-tone codes, no 5-tone codes).
constexpr bool IsLmrLike(ModelType m)
{
    return m == ModelType::Lmr || m == ModelType::RIva446;
}

// The variants with 5-tone codes.
constexpr bool HasFiveTone(ModelType m)
{
    return m == ModelType::Pmr || m == ModelType::VeltPmr;
}
