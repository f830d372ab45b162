#pragma once
// The table verifiers that are built, by class name, each with the class of the table it checks.
// A verifier registers itself from its file, which the base verifier's list then finds by name:
//
//     TLX_VERIFICATEUR_TABLE(TVerificateurCours, TXiCours)

#include "data/verification/VerificateurTable.h"

struct TEnregistrementVerificateurTable {
    TClasseVerificateurTable Verificateur;
    TClass Table;
};

class TRegistreVerificateursTables : public TClasseNonInstanciable {
    TLX_CLASS(TRegistreVerificateursTables, TClasseNonInstanciable)
public:
    // A second registration of a name raises EListError.
    static bool Enregistrer(TClasseVerificateurTable AVerificateur, TClass ATable);
    // Null when the verifier of that name is not built.
    static const TEnregistrementVerificateurTable* Trouver(const String& ANom);
    static std::vector<String> Noms();
};

#define TLX_VERIFICATEUR_TABLE(Verificateur, Table)                                                            \
    [[maybe_unused]] static const bool g_enregistrement##Verificateur =                                         \
        TRegistreVerificateursTables::Enregistrer(&Verificateur::ClassInfo, &Table::ClassInfo);
