#include "services/subjects/ServiceMatiere.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/Comparaisons.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TServiceMatiere)

// The labels of a new subject's default sub-subjects.
TLX_RESOURCESTRING(ImplServiceBrv_Matiere, RS_Ecrit, u"Écrit")
TLX_RESOURCESTRING(ImplServiceBrv_Matiere, RS_Oral, u"Oral")

namespace {

} // namespace

TServiceMatiere::TServiceMatiere(TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiBrv* ABase,
                                 String AFichierDictionnaire)
    : TServiceBrivel(AListe, ABase), FDictMatieres(std::move(AFichierDictionnaire)) {}

void TServiceMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* m = b->XiMatiere();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AMatiere", m, true},
                                               {u"CreerSurModele", u"ANumeroCree", m},
                                               {u"Creer", u"ANumeroCree", m},
                                               {u"Creer", u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                               {u"ModifierMetaMatiere", u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                               {u"ModifierMetaMatiereTableau", u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                               {u"ModifierDiscipline", u"ANumeroDiscipline", b->XiDiscipline()},
                                               {u"ModifierDisciplineTableau", u"ANumeroDiscipline", b->XiDiscipline()}};
    for (const char16_t* o :
         {u"ModifierCode", u"ModifierLibelle", u"ModifierCodeEtLibelle", u"ModifierLibelleLong", u"ModifierCouleur",
          u"ModifierEffectifParGroupe", u"ModifierDiscipline", u"ModifierMetaMatiere", u"AffecterMetaMatiereParDefaut",
          u"ModifierEstSpecialite", u"ModifierEstLVE", u"Supprimer"})
        articles.push_back({o, u"ANumeroMatiere", m});
    for (const char16_t* o : {u"ModifierCouleurTableau", u"ModifierEffectifParGroupeTableau", u"ModifierDisciplineTableau",
                              u"ModifierMetaMatiereTableau", u"ModifierEstSpecialiteTableau", u"ModifierEstLVETableau",
                              u"SupprimerTableau"})
        articles.push_back({o, u"ATableauMatieres.Elements", m});
    EnregistrerService(IServiceMatiere::Declaration(), 10, articles);
}

TypeMatiere TServiceMatiere::Lire(uint32_t ANumeroMatiere) const {
    TypeMatiere m{};
    if (!Base()->XiMatiere()->TryLireArticle(ANumeroMatiere, m)) LeverArticleInexistant(Base()->XiMatiere());
    return m;
}

TypeMatiere TServiceMatiere::LireModifiable(uint32_t ANumeroMatiere) {
    VerifierModificationAutorisee(Base()->XiMatiere(), ANumeroMatiere);
    return Lire(ANumeroMatiere);
}

void TServiceMatiere::Ecrire(uint32_t ANumeroMatiere, const TypeMatiere& AMatiere) {
    TypeMatiere m = AMatiere;
    Base()->XiMatiere()->ModifierArticle(ANumeroMatiere, m);
}

void TServiceMatiere::Changer(uint32_t ANumeroMatiere, const std::function<void(TypeMatiere&)>& AChangement) {
    TypeMatiere m = LireModifiable(ANumeroMatiere);
    AChangement(m);
    EnTransaction([&] { Ecrire(ANumeroMatiere, m); });
}

ComPtr<IResultat> TServiceMatiere::Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                           bool ASuppression, const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiMatiere(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
    });
    return resultat;
}

uint32_t TServiceMatiere::MetaMatiereDeLibelle(const String& ALibelle, bool AApproche) {
    TXiMetaMatiere* metas = Base()->XiMetaMatiere();
    // The label key ignores case: the group it finds is the one of that label, which the key
    // would refuse to hold twice ("Musique" names the group "MUSIQUE"). Written with the other
    // apostrophe ("Histoire de l’art" pasted, "Histoire de l'art" typed) it is that group too,
    // never a second one.
    uint32_t meta = 0;
    if (AApproche)
        meta = metas->ChercherParLibelleSansCasseNiAccents(ALibelle, true);
    else
        for (const String& libelle : FormesApostrophes(ALibelle))
            if ((meta = metas->ChercherParLibelle(libelle)) != 0) break;
    if (meta == 0) Fournisseur<IServiceMetaMatiere>()->Creer(ALibelle, String(), 0, meta);
    return meta;
}

void TServiceMatiere::LierElevesDesExamens(uint32_t ANumeroMatiere, uint32_t AMetaMatiere) {
    if (AMetaMatiere == 0) return;
    TBaseXiBrv* b = Base();
    for (uint32_t lien : ReferencantsDeLaPersonne(b->XiMetaMatiere(), AMetaMatiere, b->XiRelationExamenScolaireMetaMatiere(),
                                                  u"NumeroMetaMatiere")) {
        TypeRelationExamenScolaireMetaMatiere r{};
        b->XiRelationExamenScolaireMetaMatiere()->LireArticle(lien, r);
        const std::vector<uint32_t> eleves = ReferencantsDeLaPersonne(b->XiExamenScolaire(), r.NumeroExamenScolaire,
                                                                      b->XiEleve(), u"NumeroExamenScolaire");
        AppelerSiReferencants<IServiceRelationMetaMatiereEleve>(*this, eleves, [&](IServiceRelationMetaMatiereEleve* s) {
            s->CreerTableauPourTableauEleve(eleves, AMetaMatiere, ANumeroMatiere, OOT_AnnulerSiErreur);
        });
    }
}

// The pupils' language validations hang on the subject's teaching services (the classes it is
// taught in), whatever options the pupils chose: without such a service the pillar service has
// nothing to add or take, and is not asked.
void TServiceMatiere::SignalerChangementLVE(uint32_t ANumeroMatiere, bool AAncien, bool ANouveau) {
    const std::vector<uint32_t> services = Base()->XiService()->NumerosServicesDeLaMatiere(ANumeroMatiere);
    AppelerSiReferencants<IServiceRelationElevePilierDeCompetence>(*this, services, [&](auto* s) {
        s->AjouterLVESurChangementStickerLVE(ANumeroMatiere, AAncien, ANouveau);
    });
}

void TServiceMatiere::CreerSurModele(TypeMatiere& AMatiere, bool AAvecInitContraintes, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        if (AMatiere.NumeroMetaMatiere == 0 && (!AMatiere.Code.empty() || !AMatiere.Libelle.empty())) {
            const uint32_t meta = MetaMatiereDeLibelle(FDictMatieres.LibelleMetaMatiere(AMatiere.Libelle), true);
            AMatiere.NumeroMetaMatiere = meta;
            AMatiere.EstLVE = Base()->XiMetaMatiere()->EstLangueVivante(meta);
        }
        ANumeroCree = Base()->XiMatiere()->CreerArticle(AMatiere);
        if (AAvecInitContraintes)
            Fournisseur<IServiceContrainteMatiereClasse>()->Initialiser(ANumeroCree, ANumeroCree, MemeJournee);
    });
}

void TServiceMatiere::Creer(const String& ALibelle, const String& ACode, uint32_t ANumeroMetaMatiere, TColor ACouleur,
                            bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        m.NumeroMetaMatiere = ANumeroMetaMatiere;
        m.CouleurMatiere = ACouleur;
        CreerSurModele(m, AAvecInitContraintes, ANumeroCree);
        const TypeMatiere cree = Lire(ANumeroCree);
        if (cree.Code.empty() && cree.Libelle.empty()) return;
        if (AAvecSousMatieresParDefaut) {
            ComPtr<IServiceSousMatiere> sousMatieres = Fournisseur<IServiceSousMatiere>();
            uint32_t sousMatiere = 0;
            sousMatieres->Creer(ANumeroCree, LoadResString(RS_Ecrit), sousMatiere);
            sousMatieres->Creer(ANumeroCree, LoadResString(RS_Oral), sousMatiere);
        }
        if (cree.NumeroMetaMatiere != 0) Fournisseur<IServiceMetaMatiere>()->ModifierCouleur(cree.NumeroMetaMatiere, ACouleur);
        LierElevesDesExamens(ANumeroCree, cree.NumeroMetaMatiere);
    });
}

void TServiceMatiere::ModifierCode(uint32_t ANumeroMatiere, const String& ACode) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) { m.Code = ACode; });
}

void TServiceMatiere::ModifierLibelle(uint32_t ANumeroMatiere, const String& ALibelle) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) { m.Libelle = ALibelle; });
}

void TServiceMatiere::ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const String& ACode, const String& ALibelle) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) {
        m.Code = ACode;
        m.Libelle = ALibelle;
    });
}

void TServiceMatiere::ModifierLibelleLong(uint32_t ANumeroMatiere, const String& ALibelleLong) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMatiere::ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) { m.CouleurMatiere = ACouleurMatiere; });
}

ComPtr<IResultat> TServiceMatiere::ModifierCouleurTableau(std::span<const uint32_t> ATableauMatieres,
                                                          TColor ACouleurMatiere, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierCouleur(n, ACouleurMatiere); });
}

void TServiceMatiere::ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) {
    TypeMatiere m = LireModifiable(ANumeroMatiere);
    const uint32_t ancien = m.EffectifParGroupe;
    EnTransaction([&] {
        m.EffectifParGroupe = AEffectifParGroupe;
        Ecrire(ANumeroMatiere, m);
        TBaseXiBrv* b = Base();
        std::vector<uint32_t> liens;
        for (uint32_t l : ReferencantsDeLaPersonne(b->XiMatiere(), ANumeroMatiere, b->XiRelationMatiereMEF(), u"NumeroMatiere")) {
            TypeRelationMatiereMEF r{};
            b->XiRelationMatiereMEF()->LireArticle(l, r);
            if (r.EffectifParGroupe == ancien) liens.push_back(l);
        }
        AppelerSiReferencants<IServiceRelationMatiereMEF>(*this, liens, [&](auto* s) {
            s->ModifierEffectifParGroupeTableau(liens, AEffectifParGroupe, OOT_AnnulerSiErreur);
        });
    });
}

ComPtr<IResultat> TServiceMatiere::ModifierEffectifParGroupeTableau(std::span<const uint32_t> ATableauMatieres,
                                                                    uint32_t AEffectifParGroupe,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierEffectifParGroupe(n, AEffectifParGroupe); });
}

void TServiceMatiere::ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
    TypeMatiere m = LireModifiable(ANumeroMatiere);
    const uint32_t ancienne = m.NumeroDiscipline;
    EnTransaction([&] {
        m.NumeroDiscipline = ANumeroDiscipline;
        Ecrire(ANumeroMatiere, m);
        TBaseXiBrv* b = Base();
        std::vector<uint32_t> liens;
        for (uint32_t l : ReferencantsDeLaPersonne(b->XiMatiere(), ANumeroMatiere, b->XiRelationMatiereMEF(), u"NumeroMatiere")) {
            TypeRelationMatiereMEF r{};
            b->XiRelationMatiereMEF()->LireArticle(l, r);
            if (r.NumeroDiscipline == ancienne) liens.push_back(l);
        }
        AppelerSiReferencants<IServiceRelationMatiereMEF>(*this, liens, [&](auto* s) {
            s->ModifierDisciplineTableau(liens, ANumeroDiscipline, OOT_AnnulerSiErreur);
        });
        for (uint32_t structure :
             ReferencantsDeLaPersonne(b->XiMatiere(), ANumeroMatiere, b->XiStructurePRV(), u"NumeroMatiere")) {
            std::vector<uint32_t> disciplines;
            for (uint32_t l : ReferencantsDeLaPersonne(b->XiStructurePRV(), structure,
                                                       b->XiRelationDisciplineStructurePRV(), u"NumeroStructure")) {
                TypeRelationDisciplineStructurePRV r{};
                b->XiRelationDisciplineStructurePRV()->LireArticle(l, r);
                if (r.NumeroDiscipline == ancienne) disciplines.push_back(l);
            }
            AppelerSiReferencants<IServiceRelationDisciplineStructurePRV>(*this, disciplines, [&](auto* s) {
                s->ModifierDisciplineTableau(disciplines, ANumeroDiscipline, OOT_AnnulerSiErreur);
            });
        }
    });
}

ComPtr<IResultat> TServiceMatiere::ModifierDisciplineTableau(std::span<const uint32_t> ATableauMatieres,
                                                             uint32_t ANumeroDiscipline,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceMatiere::ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TypeMatiere m = LireModifiable(ANumeroMatiere);
        const uint32_t ancienne = m.NumeroMetaMatiere;
        const bool ancienLVE = m.EstLVE;
        m.NumeroMetaMatiere = ANumeroMetaMatiere;
        if (!m.EstLVE) m.EstLVE = b->XiMetaMatiere()->EstLangueVivante(ANumeroMetaMatiere);
        Ecrire(ANumeroMatiere, m);

        // The level links move with the subject: a level it leaves the old group at loses that
        // link, a level it brings to the new group gains one.
        TRequetesServiceNotation* requetes = b->RequetesServiceNotation();
        const TypeEnsembleCardinal niveaux = requetes->NiveauxDeLaMatiere(ANumeroMatiere);
        const TypeEnsembleCardinal restants =
            ancienne != 0 ? requetes->NiveauxDeLaMetaMatiere(ancienne) : TypeEnsembleCardinal();
        auto lienNiveau = [&](uint32_t AMeta, uint32_t ANiveau) {
            return b->XiRelationNiveauMetaMatiere()->NumeroDeRelation(AMeta, ANiveau);
        };
        ComPtr<IServiceRelationNiveauMetaMatiere> liensNiveaux;
        auto serviceNiveaux = [&] {
            if (!liensNiveaux) liensNiveaux = Fournisseur<IServiceRelationNiveauMetaMatiere>();
            return liensNiveaux.get();
        };
        for (uint32_t niveau : niveaux) {
            if (ancienne != 0 && !restants.Contains(niveau))
                if (uint32_t l = lienNiveau(ancienne, niveau)) serviceNiveaux()->Supprimer(l);
            if (ANumeroMetaMatiere != 0 && lienNiveau(ANumeroMetaMatiere, niveau) == 0) {
                uint32_t cree = 0;
                serviceNiveaux()->AffecterNiveauALaMetaMatiere(niveau, ANumeroMetaMatiere, cree);
            }
        }
        SupprimerParLeurService<IServiceRelationMetaMatiereEleve>(
            *this, ReferencantsDeLaPersonne(b->XiMatiere(), ANumeroMatiere, b->XiRelationMetaMatiereEleve(),
                                            u"NumeroMatiere"));
        LierElevesDesExamens(ANumeroMatiere, ANumeroMetaMatiere);
        SignalerChangementLVE(ANumeroMatiere, ancienLVE, m.EstLVE);
    });
}

ComPtr<IResultat> TServiceMatiere::ModifierMetaMatiereTableau(std::span<const uint32_t> ATableauMatieres,
                                                              uint32_t ANumeroMetaMatiere,
                                                              TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierMetaMatiere(n, ANumeroMetaMatiere); });
}

void TServiceMatiere::AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, TColor ACouleurAAffecter) {
    EnTransaction([&] {
        const TypeMatiere m = LireModifiable(ANumeroMatiere);
        String libelle = FDictMatieres.LibelleMetaMatiere(m.Libelle);
        if (libelle.empty()) libelle = m.Libelle;
        const uint32_t meta = MetaMatiereDeLibelle(libelle, false);
        ComPtr<IServiceMetaMatiere> metas = Fournisseur<IServiceMetaMatiere>();
        metas->ModifierCouleur(meta, ACouleurAAffecter);
        ModifierMetaMatiere(ANumeroMatiere, meta);
        metas->SupprimerInutilisees(OOT_ContinuerSiErreur);
    });
}

void TServiceMatiere::ModifierEstSpecialite(uint32_t ANumeroMatiere, bool AEstSpecialite) {
    Changer(ANumeroMatiere, [&](TypeMatiere& m) { m.EstSpecialite = AEstSpecialite; });
}

ComPtr<IResultat> TServiceMatiere::ModifierEstSpecialiteTableau(std::span<const uint32_t> ATableauMatieres,
                                                                bool AEstSpecialite, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierEstSpecialite(n, AEstSpecialite); });
}

void TServiceMatiere::ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) {
    // The flag and the pupils' validations it brings or takes reach the clients as one commit.
    EnTransaction([&] {
        bool ancien = false;
        Changer(ANumeroMatiere, [&](TypeMatiere& m) {
            ancien = m.EstLVE;
            m.EstLVE = AEstLVE;
        });
        SignalerChangementLVE(ANumeroMatiere, ancien, AEstLVE);
    });
}

ComPtr<IResultat> TServiceMatiere::ModifierEstLVETableau(std::span<const uint32_t> ATableauMatieres, bool AEstLVE,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, false, [&](uint32_t n) { ModifierEstLVE(n, AEstLVE); });
}

ComPtr<IResultat> TServiceMatiere::SupprimerTableau(std::span<const uint32_t> ATableauMatieres,
                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMatieres, AOption, true, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceMatiere::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> toutes;
    Base()->XiMatiere()->TousLesNumeros(toutes);
    return SupprimerTableau(toutes, AOption);
}
