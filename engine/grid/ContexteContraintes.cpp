#include "engine/grid/ContexteContraintes.h"

#include "foundation/rtl/Format.h"

namespace {

constexpr TypeDiagnostics CDiagnosticsToujoursActifs{DiagOccupeCoursPrioritaire, DiagOccupe,
                                                    DiagOccupeVerrouilleDure, DiagHorsGrille};

String LibelleGenreContexte(TypeGenreRessource AGenre) {
    static constexpr const char16_t* CLibelles[] = {u"Professeur", u"Groupe", u"Classe", u"Partie", u"Salle"};
    return size_t(AGenre) < std::size(CLibelles) ? String(CLibelles[AGenre]) : String(u"???");
}

} // namespace

void TContexteContraintes::Vider() {
    InfoBase = {};
    OptionsEvaluation = {};
    CoursAEvaluer = {};
    RessourceARemplacer = {};
    RessourceAEvaluer = {};
}

void TContexteContraintes::SetDiagnosticsInactifs(const TypeDiagnostics& AValeur) {
    FDiagnosticsInactifs = AValeur - CDiagnosticsToujoursActifs;
}

void TContexteContraintes::Copier(const TContexteContraintes& AModele) {
    FDiagnosticsInactifs = AModele.FDiagnosticsInactifs;
    InfoBase = AModele.InfoBase;
    OptionsEvaluation = AModele.OptionsEvaluation;
    CoursAEvaluer = AModele.CoursAEvaluer;
    RessourceARemplacer = AModele.RessourceARemplacer;
    RessourceAEvaluer = AModele.RessourceAEvaluer;
}

bool TContexteContraintes::AvecCouleursPartielles(uint32_t) const {
    return true;
}

void TContexteContraintes::Duplicate(const TContexteContraintes* ASrc, std::unique_ptr<TContexteContraintes>& ADest) {
    if (!ASrc) {
        ADest.reset();
        return;
    }
    if (!ADest) ADest = std::make_unique<TContexteContraintes>();
    ADest->Copier(*ASrc);
}

String TContexteContraintes::StrOptionsEvaluation() const {
    String r = u"[";
    if (OptionsEvaluation.Contains(oeAvecMeilleurePlace)) r += u" avMP";
    if (OptionsEvaluation.Contains(oeAvecSolutionEchec)) r += u" avSE";
    if (OptionsEvaluation.Contains(oeAvecDiagnostic)) r += u" avDiag";
    if (OptionsEvaluation.Contains(oeAvecPlaceUnique)) r += u" PU=" + UIntToStr(CoursAEvaluer.PlaceUnique);
    if (OptionsEvaluation.Contains(oeAvecRessourceARemplacer))
        r += u" RR=" + LibelleGenreContexte(RessourceARemplacer.Genre) + u"/" + UIntToStr(RessourceARemplacer.Numero);
    return r + u" ]";
}
