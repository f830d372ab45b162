#pragma once
// The labels of subject groups proposed for a new subject: a fixed list of group labels, a
// few spelling rules and, when the school provides one, a file of its own subjects beside the
// executable ("Matieres.dbf", a dBase table: the subject in the field MAT, its group in COURT).

#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The text of the fields AChamps of every live record of a dBase table held in AOctets, in
// file order; nothing when the header, a field descriptor, a record or a field does not fit in
// the file (a truncated or damaged file is skipped whole). Texts are read in the ANSI code page
// with their trailing blanks removed; a field the table lacks reads as empty.
std::optional<std::vector<std::vector<String>>> LireChampsTableDbf(std::span<const uint8_t> AOctets,
                                                                   std::span<const std::string_view> AChamps);

// A subject label's key: the label trimmed, then the spelling rules of French, mathematics,
// the modern languages, physics-chemistry and technology, which look at the untrimmed label.
String NormaliserLibelleMetaMatiere(StringView ALibelle);

// The dictionary from a subject label's key to its group's label. Filled on first use and
// never again while it lives, so a file added later is read by the next dictionary only.
class TDictionnaireMatieres {
public:
    // AFichier: the school's file of subjects; a missing or unreadable file adds nothing.
    explicit TDictionnaireMatieres(String AFichier) : FFichier(std::move(AFichier)) {}

    // The group label proposed for ALibelle: the dictionary's value for its key, else the key.
    String LibelleMetaMatiere(StringView ALibelle);

    bool EstRempli() const { return !FValeurs.empty(); }

    // The predefined group labels, each mapped to itself.
    static std::span<const char16_t* const> LibellesPredefinis();

private:
    void Remplir();
    void Ajouter(const String& ACle, const String& AValeur) { FValeurs.emplace(ACle, AValeur); }

    String FFichier;
    std::map<String, String> FValeurs;
};

// "Matieres.dbf" in the executable's folder.
String CheminFichierDictionnaireMatieres();
