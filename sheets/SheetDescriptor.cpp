/*
 * Splits a page's descriptor text into style, name and argument, then picks the sheet class from
 * the style first and the argument second.
 */
#include "sheets/SheetDescriptor.h"

#include "sheets/TreeBankNodes.h"

SheetDescriptor ParseSheetDescriptor(std::string_view text)
{
    SheetDescriptor descriptor;
    // Only the first comma splits the text, so the argument may itself contain commas.
    const auto comma = text.find(',');
    std::string_view head = text.substr(0, comma);
    if (comma != std::string_view::npos)
        descriptor.argument = text.substr(comma + 1);
    // A style is taken only when the head starts with "[" and contains "]":
    // "[St_ChBank]GI_Sheet_Bank" gives style "St_ChBank" and name "GI_Sheet_Bank", while a head
    // without brackets becomes the whole name.
    if (const auto close = head.find(']'); !head.empty() && head[0] == '[' && close != std::string_view::npos) {
        descriptor.style = head.substr(1, close - 1);
        head = head.substr(close + 1);
    }
    descriptor.name = head;
    // The bank is read only for bank-style pages and stays empty otherwise.
    if (SheetKindOf(descriptor) == SheetKind::ChannelBank)
        descriptor.bank = BankOfArgument(descriptor.argument);
    return descriptor;
}

SheetKind SheetKindOf(const SheetDescriptor& descriptor)
{
    if (descriptor.style == "St_ChBank")
        return SheetKind::ChannelBank;
    if (descriptor.style == "St_Common")
        return SheetKind::Common;
    // An argument starting with "M" makes a list only when neither known style matched.
    if (descriptor.argument.starts_with('M'))
        return SheetKind::List;
    return SheetKind::Plain;
}
