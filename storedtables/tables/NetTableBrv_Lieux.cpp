#include "storedtables/tables/NetTableBrv_Lieux.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetPays)
TLX_CLASS_IMPL(TNetPaysBrvAvant2000)
TLX_CLASS_IMPL(TNetVille)
TLX_CLASS_IMPL(TNetVilleTlxAvantBrivel)
TLX_CLASS_IMPL(TNetPeriodeCalendrier)
TLX_CLASS_IMPL(TNetPeriodeCalendrierBrvAvant2000)
TLX_CLASS_IMPL(TNetPeriodeCalendrierTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPeriodeCalendrier)
TLX_CLASS_IMPL(TNetSurMatiere)
TLX_CLASS_IMPL(TNetSurMatiereBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetSousMatiere)
TLX_CLASS_IMPL(TNetSousMatiereVRTAvantBrivel)

namespace {

constexpr const char16_t* SDepartementDeVilleRefuse = u"Département \"%s\" de la ville \"%s\" non créé : %s";

TXiDepartement* DepartementsDeVilles(TNetXi* ANetTable) {
    auto* villes = dynamic_cast<TXiVille*>(ANetTable->Table());
    return villes ? villes->Departements() : nullptr;
}

TXiMatiere* MatieresDeSousMatieres(TNetXi* ANetTable) {
    auto* sousMatieres = dynamic_cast<TXiSousMatiere*>(ANetTable->Table());
    return sousMatieres ? sousMatieres->Matieres() : nullptr;
}

} // namespace

// Countries ---------------------------------------------------------------------------------------

void TNetPays::StockeVersArticle(const TypeNetPays& AStocke, TypePays& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetPays::ArticleVersStocke(const TypePays& AArticle, TypeNetPays& AStocke, uint8_t, uint32_t,
                                 ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetPaysBrvAvant2000::StockeVersArticle(const TypeNetPaysBrvAvant2000& AStocke, TypePays& AArticle, uint8_t,
                                             ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Nationalite = TexteStocke(AStocke.Nationalite);
}

TNetXi* TInstanciateurPays::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetPaysBrvAvant2000::ClassInfo : &TNetPays::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiPays>(), u"PAYS",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// Towns -------------------------------------------------------------------------------------------

void TNetVille::StockeVersArticle(const TypeNetVille& AStocke, TypeVille& AArticle, uint8_t,
                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroDepartement =
        LireReference(Net(), DepartementsDeVilles(Net()), AStocke.IdentDepartement, false, AErreur);
    AArticle.CodeCommuneInsee = AStocke.CodeCommuneInsee;
}

void TNetVille::ArticleVersStocke(const TypeVille& AArticle, TypeNetVille& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetVille{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentDepartement =
        EcrireReference(Net(), DepartementsDeVilles(Net()), AArticle.NumeroDepartement, false, AErreur);
    AStocke.CodeCommuneInsee = AArticle.CodeCommuneInsee;
}

void TNetVilleTlxAvantBrivel::StockeVersArticle(const TypeNetVilleTlxAvantBrivel& AStocke, TypeVille& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.CodeCommuneInsee = TexteStocke(AStocke.CodeCommuneInsee);
    AArticle.NumeroDepartement = 0;
    TXiDepartement* departements = DepartementsDeVilles(Net());
    const String texte = TexteStocke(AStocke.CodeDepartement);
    if (!departements || texte.empty()) return;
    // Those bases name the department by its code: a code without department makes it, through
    // the departments' service when the base has it. A refused creation is this town's error
    // only; the town is read without department.
    const String code = TXiDepartement::NormaliserCode(texte);
    uint32_t numero = departements->ChercherParCode(code);
    if (numero == 0 && !code.empty()) {
        try {
            IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            if (!services || !services->CreerDepartement(BaseXiBrv(), code, texte, numero)) {
                TypeDepartement departement;
                departements->RemplirArticleDefaut(departement);
                departement.Code = code;
                departement.Libelle = texte;
                numero = departements->CreerArticle(departement);
            }
        } catch (const Exception& E) {
            ErreurDeserialisationNet(Net(), AErreur, Format(SDepartementDeVilleRefuse, code, AArticle.Libelle, E.Message()));
            numero = 0;
        }
    }
    AArticle.NumeroDepartement = numero;
}

TNetXi* TInstanciateurVille::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_TLX, {16}) ? &TNetVilleTlxAvantBrivel::ClassInfo : &TNetVille::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiVille>(), u"VILLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Calendar periods --------------------------------------------------------------------------------

void TNetPeriodeCalendrier::StockeVersArticle(const TypeNetPeriodeCalendrier& AStocke,
                                              TypePeriodeCalendrier& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetPeriodeCalendrier::ArticleVersStocke(const TypePeriodeCalendrier& AArticle,
                                              TypeNetPeriodeCalendrier& AStocke, uint8_t, uint32_t,
                                              ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetPeriodeCalendrierBrvAvant2000::StockeVersArticle(const TypeNetPeriodeCalendrierBrvAvant2000& AStocke,
                                                          TypePeriodeCalendrier& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.DomainePeriode = AStocke.DomainePeriode;
    AArticle.Abreviation = TexteStocke(AStocke.Abreviation);
    AArticle.LibelleRacine = TexteStocke(AStocke.LibelleRacine);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.EstCloturee = AStocke.EstCloturee;
}

TypeOrigineCreationPeriodeCalendrier TNetPeriodeCalendrierTlxAvant1600::OrigineDepuisLibelleRacine(
    const String& ALibelle, TypePaysDistribution APays) {
    if (LibellesEgaux(ALibelle, u"  Année Complète")) return OCPC_Pre_AnneeComplete;
    StringView trimestre = u"Trimestre ";
    StringView semestre = u"Semestre ";
    if (APays == ITALIE) {
        semestre = u"Quadrimestre ";
    } else if (APays == PAYSBAS) {
        trimestre = u"Trimester ";
    } else if (APays == ANGLETERRE) {
        trimestre = u"Term ";
        semestre = u"Semester ";
    }
    const auto terme = [&](StringView ARacine, char16_t AChiffre) {
        String texte(ARacine);
        texte += AChiffre;
        return LibellesEgaux(ALibelle, texte);
    };
    if (terme(trimestre, u'1') || terme(trimestre, u'2') || terme(trimestre, u'3')) return OCPC_Expl_Trimestriel;
    if (terme(semestre, u'1') || terme(semestre, u'2')) return OCPC_Expl_Semestriel;
    if (LibellesEgaux(ALibelle, u"F")) return OCPC_Expl_Hebdo;
    // A week number written exactly so: no sign, no leading zero, no space.
    if (!ALibelle.empty() && ALibelle.size() <= 2 && ALibelle[0] >= u'1' && ALibelle[0] <= u'9') {
        uint32_t semaine = 0;
        bool chiffres = true;
        for (char16_t c : ALibelle) {
            if (c < u'0' || c > u'9') {
                chiffres = false;
                break;
            }
            semaine = semaine * 10 + uint32_t(c - u'0');
        }
        if (chiffres && semaine >= 1 && semaine <= 52) return OCPC_Expl_Hebdo;
    }
    return OCPC_Utilisateur;
}

void TNetPeriodeCalendrierTlxAvant1600::StockeVersArticle(const TypeNetPeriodeCalendrierTlxAvant1600& AStocke,
                                                          TypePeriodeCalendrier& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.DomainePeriode = AStocke.DomainePeriode;
    AArticle.Abreviation = TexteStocke(AStocke.Abreviation);
    AArticle.LibelleRacine = TexteStocke(AStocke.LibelleRacine);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.EstCloturee = AStocke.EstCloturee;
    AArticle.OrigineCreation = OrigineDepuisLibelleRacine(AArticle.LibelleRacine, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPeriodeCalendrier>() : nullptr;
    if (!table) return;
    uint32_t numero = ChercherParOrigine(table->IndexOrigine, OCPC_Pre_AnneeComplete);
    if (numero == 0 && !ARechercheSeule) {
        try {
            numero = table->CreerPeriodeAnneeComplete();
        } catch (const Exception&) {
            numero = 0;
        }
    }
    table->SetNumeroPeriodeAnneeComplete(numero);
    ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurPeriodeCalendrier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetPeriodeCalendrier::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetPeriodeCalendrierTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetPeriodeCalendrierBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPeriodeCalendrier>(), u"PERIODECALENDRIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {9, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPeriodeCalendrier>(),
                                         new TGestionnaireArticlesInitiauxPeriodeCalendrier(ANetBase->BaseXi()));
    return net;
}

// Super-subjects and sub-subjects ---------------------------------------------------------------------

void TNetSurMatiere::StockeVersArticle(const TypeNetSurMatiere& AStocke, TypeSurMatiere& AArticle, uint8_t,
                                       ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetSurMatiere::ArticleVersStocke(const TypeSurMatiere& AArticle, TypeNetSurMatiere& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetSurMatiereBrvAvant20_0_0::StockeVersArticle(const TypeNetSurMatiereBrvAvant20_0_0& AStocke,
                                                     TypeSurMatiere& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetSousMatiere::StockeVersArticle(const TypeNetSousMatiere& AStocke, TypeSousMatiere& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiereMere =
        LireReference(Net(), MatieresDeSousMatieres(Net()), AStocke.IdentMatiereMere, true, AErreur);
    AArticle.Libelle = AStocke.Libelle;
}

void TNetSousMatiere::ArticleVersStocke(const TypeSousMatiere& AArticle, TypeNetSousMatiere& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSousMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiereMere =
        EcrireReference(Net(), MatieresDeSousMatieres(Net()), AArticle.NumeroMatiereMere, true, AErreur);
    AStocke.Libelle = AArticle.Libelle;
}

void TNetSousMatiereVRTAvantBrivel::StockeVersArticle(const TypeNetSousMatiereVRTAvantBrivel& AStocke,
                                                      TypeSousMatiere& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiereMere =
        LireReference(Net(), MatieresDeSousMatieres(Net()), AStocke.IdentMatiereMere, true, AErreur);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurSurMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetSurMatiereBrvAvant20_0_0::ClassInfo : &TNetSurMatiere::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSurMatiere>(), u"SURMATIERE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurSousMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSousMatiereVRTAvantBrivel::ClassInfo : &TNetSousMatiere::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSousMatiere>(), u"SOUSMATIERE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
