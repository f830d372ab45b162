#include "engine/meetings/ImplTlx_CalculateurRencontres.h"

#include "engine/grid/Diagnostics.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/meetings/WinCalculRencontres.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/TableauDomaine.h"
#include "tables/meetings/TableBrv_Rencontre.h"

TLX_CLASS_IMPL(TImplementationTlxCalculateurRencontres)

namespace {

TBaseXiBrv* BaseBrv(TBaseXi* ABase) { return dynamic_cast<TBaseXiBrv*>(ABase); }

// Every diagnostic but those given.
TypeDiagnostics ToutSauf(std::initializer_list<TypeDiagnostic> AGardes) {
    TypeDiagnostics inactifs;
    for (int d = DiagAucun; d <= DiagChangementSemaineGAEV; ++d) inactifs.Include(TypeDiagnostic(d));
    for (TypeDiagnostic d : AGardes) inactifs.Exclude(d);
    return inactifs;
}

} // namespace

bool TImplementationTlxCalculateurRencontres::ResponsableGeneRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre,
                                                                       uint32_t ANumeroResponsable) {
    TBaseXiBrv* base = BaseBrv(ABase);
    if (!base) return true;
    TXiRencontre* rencontres = base->XiRencontre();
    TArticle<TypeRencontre>* article;
    if (!rencontres->TryGetArticle(ANumeroRencontre, article)) return true;
    const TypeRencontre r = article->Contenu();
    if (r.Place >= PlacesJourRencontres || (r.Etat != Impose && r.Etat != Pose)) return false;
    TSauvegardeCourant sauvegarde(rencontres);
    rencontres->GestionCourant()->Acceder(ANumeroRencontre);
    TCalculateurRencontres* calculateur = CalculateurRencontresDe(base);
    calculateur->EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, true, false, {});
    const TypeDiagnostics d = calculateur->Diagnostics()->DiagnosticsRessourceNumeroDuGenre(
        Groupe, ANumeroResponsable, TTableauDomaine::DomainePlein(), r.Place);
    return d.Contains(DiagOccupe) || d.Contains(DiagOccupeVerrouilleDure) || d.Contains(DiagIndisponibiliteDureRessource);
}

bool TImplementationTlxCalculateurRencontres::DeposerRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre,
                                                               bool AModeManuel) {
    TBaseXiTlx* base = dynamic_cast<TBaseXiTlx*>(ABase);
    if (!base) throw EInvalidCast(u"DeposerRencontre : la base n'est pas une base de l'emploi du temps");
    return PoserRencontreNumeroBase(base, ANumeroRencontre, APoser, nullptr, AModeManuel, PlacesJourRencontres);
}

bool TImplementationTlxCalculateurRencontres::IndisponibiliteALaPlace(TBaseXi* ABase, uint32_t ANumeroRencontre,
                                                                      uint32_t APlace) {
    TBaseXiBrv* base = BaseBrv(ABase);
    if (!base) return true;
    TXiRencontre* rencontres = base->XiRencontre();
    if (!rencontres->Existe(ANumeroRencontre) || APlace >= PlacesJourRencontres) return true;
    static const TypeDiagnostics inactifs = ToutSauf(
        {DiagIndisponibiliteDureRessource, DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleDure, DiagHorsGrille});
    TSauvegardeCourant sauvegarde(rencontres);
    rencontres->GestionCourant()->Acceder(ANumeroRencontre);
    TCalculateurRencontres* calculateur = CalculateurRencontresDe(base);
    calculateur->EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, true, false, inactifs);
    return calculateur->Diagnostics()
        ->DiagnosticsCumulRessources(TTableauDomaine::DomainePlein(), APlace)
        .Contains(DiagIndisponibiliteDureRessource);
}

ComPtr<ICalculateurRencontres> GetCalculateurRencontres() { return ExtensionDe<ICalculateurRencontres>(); }

void RecenserCalculateurRencontres() {
    ComPtr<ICalculateurRencontres> calculateur(new TImplementationTlxCalculateurRencontres);
    TSingletonDictionnaireExtensions::AjouterExtension(ICalculateurRencontres::IID, calculateur.get());
}
