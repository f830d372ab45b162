#include "foundation/objects/GestionMessageSimple.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "platform/Processus.h"

TLX_CLASS_IMPL(TPileGestionMessageSimple)
TLX_CLASS_IMPL(TGestionMessageSimpleCallback)

namespace {
constexpr const char16_t* SUnbalancedOperation = u"Opération en file d'attente ou pile déséquilibrée";
} // namespace

// TPileGestionMessageSimple -----------------------------------------------------------------

TPileGestionMessageSimple::TPileGestionMessageSimple(IGestionMessageSimple* AGestion)
    : TObjetInterfacable(true) {
    if (AGestion) Empiler(AGestion);
}

IGestionMessageSimple* TPileGestionMessageSimple::Sommet() {
    if (FPile.empty()) throw EListError(SUnbalancedOperation);
    return FPile.back().get();
}

int32_t TPileGestionMessageSimple::MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                                                 TypeGenreMessageSimple AGenre,
                                                 TypeBoutonsMessageSimple ABoutons, TControl* AControle,
                                                 bool ALargeurAuto, bool AAttendre) {
    IGestionMessageSimple* sommet = Sommet();
    if (!sommet) return cReponseMessageSimpleOui;
    // The handler stays referenced while it answers, even if it pops itself meanwhile.
    ComPtr<IGestionMessageSimple> gestion(sommet);
    return gestion->MessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, ALargeurAuto,
                                  AAttendre);
}

void TPileGestionMessageSimple::MessageSimpleSansRetour(const String& AMessage, const String& ATitre,
                                                        uint32_t ADelai, TypeGenreMessageSimple AGenre,
                                                        TypeBoutonsMessageSimple ABoutons, bool AAttendre) {
    IGestionMessageSimple* sommet = Sommet();
    if (!sommet) return;
    ComPtr<IGestionMessageSimple> gestion(sommet);
    gestion->MessageSimpleSansRetour(AMessage, ATitre, ADelai, AGenre, ABoutons, AAttendre);
}

void TPileGestionMessageSimple::Empiler(IGestionMessageSimple* AGestion) {
    FPile.emplace_back(AGestion);
}

void TPileGestionMessageSimple::Depiler() {
    if (FPile.empty()) throw EListError(SUnbalancedOperation);
    ComPtr<IGestionMessageSimple> sommet = std::move(FPile.back());
    FPile.pop_back();
}

// TGestionMessageSimpleCallback -------------------------------------------------------------

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(TProcMessageSimple AProc, bool AIndicateur,
                                                             TProcMessageSimpleSansRetour AProcSansRetour)
    : TObjetInterfacable(true), FProc(AProc), FProcSansRetour(AProcSansRetour), FIndicateur(AIndicateur) {}

int32_t TGestionMessageSimpleCallback::MessageSimple(bool, const String& AMessage, const String& ATitre,
                                                     TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple,
                                                     TControl*, bool, bool) {
    return FProc ? FProc(AMessage, ATitre, AGenre) : cReponseMessageSimpleOui;
}

void TGestionMessageSimpleCallback::MessageSimpleSansRetour(const String& AMessage, const String& ATitre,
                                                            uint32_t, TypeGenreMessageSimple AGenre,
                                                            TypeBoutonsMessageSimple, bool) {
    if (FProcSansRetour) FProcSansRetour(AMessage, ATitre, AGenre);
}

// Free functions ------------------------------------------------------------------------------

ComPtr<IPileGestionMessageSimple> GetPileGestionMessageSimple() {
    if (!platform::EstThreadPrincipal()) return nullptr;
    return ExtensionDe<IPileGestionMessageSimple>();
}

int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                      TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons, TControl* AControle,
                      bool ALargeurAuto, bool AAttendre) {
    ComPtr<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple();
    if (!pile) return cReponseMessageSimpleOui;
    return pile->MessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, ALargeurAuto,
                               AAttendre);
}

void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                             TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                             bool AAttendre) {
    if (ComPtr<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple())
        pile->MessageSimpleSansRetour(AMessage, ATitre, ADelai, AGenre, ABoutons, AAttendre);
}
