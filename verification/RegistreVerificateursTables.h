#pragma once
// The table verifiers that are built, by class name, each with the class of the table it checks.
// A verifier registers itself from its file, which the base verifier's list then finds by name:
//
//     TLX_VERIFICATEUR_TABLE(TVerificateurCours, TXiCours)
//
// Likewise the rules that the base verifier adds to verifiers of the product family's common
// tables, made by name when they are built:
//
//     TLX_REGLE_VERIFICATION(TVerificateurCibleDeSMSEnvoye)

#include "data/verification/VerificateurTable.h"

#include <functional>
#include <memory>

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

    using TCreerRegle = std::function<TVerificationUnitaire*()>;
    // A second registration of a name raises EListError.
    static bool EnregistrerRegle(const String& ANom, TCreerRegle ACreer);
    // A new rule of that class name; null when it is not built.
    static std::unique_ptr<TVerificationUnitaire> CreerRegle(const String& ANom);
};

#define TLX_VERIFICATEUR_TABLE(Verificateur, Table)                                                            \
    [[maybe_unused]] static const bool g_enregistrement##Verificateur =                                         \
        TRegistreVerificateursTables::Enregistrer(&Verificateur::ClassInfo, &Table::ClassInfo);

#define TLX_REGLE_VERIFICATION(Regle)                                                                           \
    [[maybe_unused]] static const bool g_enregistrementRegle##Regle =                                           \
        TRegistreVerificateursTables::EnregistrerRegle(Regle::ClassInfo.ClassName(),                           \
                                                       []() -> TVerificationUnitaire* { return new Regle; });
