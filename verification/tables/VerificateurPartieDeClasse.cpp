#include "verification/tables/VerificateurPartieDeClasse.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/TamponXi.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"

#include <set>

TLX_CLASS_IMPL(TCorrecteurValeurGenerationDePartieDeClasse)
TLX_CLASS_IMPL(TVerificateurPartieDeClasse_Base)
TLX_CLASS_IMPL(TVerificateurPartieDeClasse)

void TCorrecteurValeurGenerationDePartieDeClasse::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    String message = u"Modification article effectuée";
    try {
        auto* parties = dynamic_cast<TXiPartieDeClasse*>(FXiObj);
        TypePartieDeClasse p{};
        if (!parties || !parties->TryLireArticle(ANumeroArticle, p)) throw Exception(u"Numero invalide");
        p.ValeurGeneration = 0;
        p.GenerationAutomatique = GAPAucun;
        parties->ModifierArticle(ANumeroArticle, p);
    } catch (const Exception&) {
        message = u"Modification article impossible";
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", message, FXiObj ? FXiObj->ClassName() : String(),
                                   ANumeroArticle));
}

// What the rules of class parts share: the part's record, its sisters, its links with them and
// its deletion through the class-part service.
class TVerificationPartieDeClasse : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationPartieDeClasse, TVerificationArticleBrv)
public:
    TXiPartieDeClasse* Parties() const { return BaseXiBrv()->XiPartieDeClasse(); }
    TypePartieDeClasse Partie(uint32_t ANumero) const {
        TypePartieDeClasse p{};
        Parties()->TryLireArticle(ANumero, p);
        return p;
    }
    std::vector<uint32_t> Soeurs(uint32_t ANumero) const { return Parties()->NumerosPartiesSoeurs(ANumero).GetItems(); }
    // The link of the two parts, read; False when there is none or it cannot be read.
    bool Lien(uint32_t APartie, uint32_t AAutre, TypeRelationPartiesDeClasse& ALien) const {
        TXiRelationPartiesDeClasse* liens = BaseXiBrv()->XiRelationPartiesDeClasse();
        const uint32_t n = liens->ChercherRelation(APartie, AAutre);
        return n != 0 && liens->TryLireArticle(n, ALien);
    }
    bool LienObligatoire(uint32_t APartie, uint32_t AAutre) const {
        TypeRelationPartiesDeClasse l{};
        return Lien(APartie, AAutre, l) && l.Obligatoire;
    }
    bool CreationManuelle(uint32_t APartie, uint32_t AAutre) const {
        TypeRelationPartiesDeClasse l{};
        return Lien(APartie, AAutre, l) && l.CreationManuelle;
    }
    void Supprimer(uint32_t ANumero, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
        TSuppressionParService::SupprimerAvecNumero<IServicePartieDeClasse>(
            FBaseXi, ANumero, AOptions, AResultat, u"Suppression de la PartieDeClasse numéro ", true);
    }
    static String Lignes(const std::vector<String>& ALignes) {
        String texte;
        for (const String& l : ALignes) texte += (texte.empty() ? u"" : u"\r\n") + l;
        return texte;
    }
};
TLX_CLASS_IMPL(TVerificationPartieDeClasse)

class TVerificateurClasseParDefautDePartieDeClasse : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurClasseParDefautDePartieDeClasse, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypePartieDeClasse p{};
        if (BaseXiBrv()->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, p) &&
            p.NumeroClasse == BaseXiBrv()->XiClasse()->NumeroClasseVide() && !p.Nom.empty())
            AResultat = TMessageVerification::AvecNumero(u"NumeroClasse incorrect pour la PartieDeClasse numéro ",
                                                              ANumeroArticle);
    }
};
TLX_CLASS_IMPL(TVerificateurClasseParDefautDePartieDeClasse)

class TVerificateurClasseDePartitionDePartieDeClasse : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurClasseDePartitionDePartieDeClasse, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypePartieDeClasse p{};
        TXiPartition* partitions = BaseXiBrv()->XiPartition();
        if (BaseXiBrv()->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, p) && p.NumeroPartition != 0 &&
            partitions->Existe(p.NumeroPartition) && partitions->GetNumeroClasse(p.NumeroPartition) != p.NumeroClasse)
            AResultat = TMessageVerification::AvecNumero(
                u"NumeroPartition incorrect pour la PartieDeClasse numéro ", ANumeroArticle);
    }
    void CorrigerArticle(void* ARecord) override {
        auto* p = static_cast<TypePartieDeClasse*>(ARecord);
        p->NumeroClasse = BaseXiBrv()->XiPartition()->GetNumeroClasse(p->NumeroPartition);
    }
};
TLX_CLASS_IMPL(TVerificateurClasseDePartitionDePartieDeClasse)

class TVerificateurGenerationAutomatiqueDePartieDeClasse : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurGenerationAutomatiqueDePartieDeClasse, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypePartieDeClasse p{};
        if (BaseXiBrv()->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, p) && !Acceptee(p))
            AResultat = TMessageVerification::AvecNumero(
                u"GenerationAutomatique incorrect pour la PartieDeClasse numéro ", ANumeroArticle);
    }
    void CorrigerArticle(void* ARecord) override {
        auto* p = static_cast<TypePartieDeClasse*>(ARecord);
        p->GenerationAutomatique = GAPAucun;
        p->ValeurGeneration = 0;
    }

private:
    bool Acceptee(const TypePartieDeClasse& P) const {
        switch (P.GenerationAutomatique) {
        case GAPAucun:
        case GAPAutre:
        case GAPVarentaNonGAEV:
        case GAVarentaGAEV:
        case GAPSconet:
            return P.ValeurGeneration == 0;
        case GAPMatiere:
            return P.ValeurGeneration != 0 && BaseXiBrv()->XiMatiere()->Existe(P.ValeurGeneration);
        case GAPDedoublement:
        case GAPUnTiersDeuxTiers:
        case GAPFillesGarcons:
            return P.ValeurGeneration == 1 || P.ValeurGeneration == 2;
        }
        return false;
    }
};
TLX_CLASS_IMPL(TVerificateurGenerationAutomatiqueDePartieDeClasse)

class TVerificateurLiensSiEleveCommunDePartieDeClasse : public TVerificationPartieDeClasse {
    TLX_CLASS(TVerificateurLiensSiEleveCommunDePartieDeClasse, TVerificationPartieDeClasse)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        FPartiesMalLiees.clear();
        const TypePartieDeClasse p = Partie(ANumeroArticle);
        TXiPartieDeClasse* parties = Parties();
        std::vector<String> lignes;
        if (parties->PartitionEstGaev(ANumeroArticle)) {
            for (uint32_t q : Soeurs(ANumeroArticle))
                if (!parties->SontDeLaMemePartition(ANumeroArticle, q) && !LienObligatoire(ANumeroArticle, q)) {
                    FPartiesMalLiees.insert(q);
                    lignes.push_back(Format(u"Les parties %s et %s de partitions différentes n'ont pas de lien "
                                            u"obligatoire alors que l'une d'elle est GAEV",
                                            p.Nom, Partie(q).Nom));
                }
        } else if (BaseXiBrv()->ParametresConfiguration()->Valeurs().GestionParEleves) {
            TRequetesEleve* eleves = BaseXiBrv()->RequetesEleve();
            TypeEnsembleCardinal ensemble;
            eleves->ElevesDeLaRessourceSurLAnnee(ensemble, PartieDivision, ANumeroArticle, 0);
            if (ensemble.Count() > 0)
                for (uint32_t q : Soeurs(ANumeroArticle))
                    if (!LienObligatoire(ANumeroArticle, q) &&
                        (parties->PartitionEstGaev(q) || eleves->PartiesOntUnEleveCommun(ANumeroArticle, q))) {
                        FPartiesMalLiees.insert(q);
                        lignes.push_back(Format(u"Les parties %s et %s n'ont pas de lien obligatoire et des élèves en communs",
                                                p.Nom, Partie(q).Nom));
                    }
        }
        if (FPartiesMalLiees.empty()) return;
        AResultat = new TErreur(Lignes(lignes));
        if (TableauPartiesConcernees) TableauPartiesConcernees->push_back(ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        if (AOptions.NombreCorrections != 1) {
            Supprimer(ANumeroArticle, AOptions, AResultat);
            return;
        }
        ComPtr<IServiceGestionParties> service = TFournisseurVerification::Service<IServiceGestionParties>(FBaseXi);
        for (uint32_t q : FPartiesMalLiees)
            service->LierLesParties(ANumeroArticle, q, true, CreationManuelle(ANumeroArticle, q), true);
        AResultat = new TErreur(u"Correction des liens de parties pour la partie " + Partie(ANumeroArticle).Nom);
        AOptions.Continuer = true;
    }

    std::vector<uint32_t>* TableauPartiesConcernees = nullptr;

private:
    std::set<uint32_t> FPartiesMalLiees;
};
TLX_CLASS_IMPL(TVerificateurLiensSiEleveCommunDePartieDeClasse)

class TVerificateurLiensPartiesDeClasseGAEV : public TVerificationPartieDeClasse {
    TLX_CLASS(TVerificateurLiensPartiesDeClasseGAEV, TVerificationPartieDeClasse)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        FPartiesManqueLien.clear();
        FPartiesLienPasObliogatoire.clear();
        FPartiesAvecLiensEnTrop.clear();
        TXiPartieDeClasse* parties = Parties();
        if (!parties->PartitionEstGaev(ANumeroArticle)) return;
        for (uint32_t q : Soeurs(ANumeroArticle)) {
            TypeRelationPartiesDeClasse l{};
            const bool existe = BaseXiBrv()->XiRelationPartiesDeClasse()->ExisteRelation(ANumeroArticle, q);
            if (parties->SontDeLaMemePartition(ANumeroArticle, q)) {
                if (existe) FPartiesAvecLiensEnTrop.insert(q);
            } else if (!existe) {
                FPartiesManqueLien.insert(q);
            } else if (Lien(ANumeroArticle, q, l) && !l.Obligatoire) {
                FPartiesLienPasObliogatoire.insert(q);
            }
        }
        const String p = Partie(ANumeroArticle).Nom;
        std::vector<String> lignes;
        for (uint32_t q : FPartiesAvecLiensEnTrop)
            lignes.push_back(Format(u"Les parties %s et %s sont liées alors qu'elles appartiennent à la même partition GAEV.",
                                    p, Partie(q).Nom));
        for (uint32_t q : FPartiesManqueLien)
            lignes.push_back(Format(u"La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même partition.",
                                    p, Partie(q).Nom));
        for (uint32_t q : FPartiesLienPasObliogatoire)
            lignes.push_back(Format(u"La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même partition, "
                                    u"mais ce lien n'est pas obligatoire.",
                                    p, Partie(q).Nom));
        if (!lignes.empty()) AResultat = new TErreur(Lignes(lignes));
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        ComPtr<IServiceSubstitut> substituts = TFournisseurVerification::Service<IServiceSubstitut>(FBaseXi);
        substituts->VerrouillerMajAnnulationsPourFairePlace();
        try {
            if (AOptions.NombreCorrections != 1) {
                Supprimer(ANumeroArticle, AOptions, AResultat);
            } else {
                ComPtr<IServiceGestionParties> service =
                    TFournisseurVerification::Service<IServiceGestionParties>(FBaseXi);
                for (uint32_t q : FPartiesManqueLien) service->LierLesParties(ANumeroArticle, q, true, false, true);
                for (uint32_t q : FPartiesLienPasObliogatoire)
                    service->LierLesParties(ANumeroArticle, q, true, CreationManuelle(ANumeroArticle, q), true);
                for (uint32_t q : FPartiesAvecLiensEnTrop) service->DelierLesParties(ANumeroArticle, q);
                AResultat = new TErreur(u"Correction des liens de parties pour la partie GAEV" + Partie(ANumeroArticle).Nom);
                AOptions.Continuer = true;
            }
        } catch (...) {
            substituts->DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        substituts->DeverrouillerMajAnnulationsPourFairePlace();
    }

private:
    std::set<uint32_t> FPartiesManqueLien;
    std::set<uint32_t> FPartiesLienPasObliogatoire;
    std::set<uint32_t> FPartiesAvecLiensEnTrop;
};
TLX_CLASS_IMPL(TVerificateurLiensPartiesDeClasseGAEV)

class TVerificateurPartiesVA : public TVerificationPartieDeClasse {
    TLX_CLASS(TVerificateurPartiesVA, TVerificationPartieDeClasse)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (Parties()->EstGenereeParVarenta(ANumeroArticle) &&
            BaseXiBrv()->RequetesEleve()->NombreElevesDeLaPartie(ANumeroArticle, 0, TDateTime(0),
                                                                  TDateTime(DateFinOuverte)) == 0)
            AResultat = new TErreur(u"Partie générée pour VA sans élève : " + Partie(ANumeroArticle).Nom);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        Supprimer(ANumeroArticle, AOptions, AResultat);
    }
};
TLX_CLASS_IMPL(TVerificateurPartiesVA)

void TVerificateurPartieDeClasse_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroClasse", u"NumeroPartition"});
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroDivisionGEP", 0));
    DeclarerCorrecteur(new TCorrecteurValeurGenerationDePartieDeClasse);
}

void TVerificateurPartieDeClasse::AjouterVerificateurs() {
    TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClasseParDefautDePartieDeClasse);
    AjouterVerificationArticle(new TVerificateurClasseDePartitionDePartieDeClasse);
    AjouterVerificationArticle(new TVerificateurGenerationAutomatiqueDePartieDeClasse);
    AjouterVerificationArticle(new TVerificateurLiensSiEleveCommunDePartieDeClasse);
    AjouterVerificationArticle(new TVerificateurLiensPartiesDeClasseGAEV);
    AjouterVerificationArticle(new TVerificateurPartiesVA);
}

void TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(TBaseXi* ABaseXi,
                                                                         ComPtr<IErreur>& AErreurMere,
                                                                         std::vector<uint32_t>* APartiesConcernees) {
    auto* regle = new TVerificateurLiensSiEleveCommunDePartieDeClasse;
    regle->TableauPartiesConcernees = APartiesConcernees;
    CorrigerUnitaire<TVerificateurPartieDeClasse>(ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiPartieDeClasse(),
                                                  AErreurMere, {regle});
}

void TVerificateurPartieDeClasse::VerifierPartiesGenereesPourVA(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurPartieDeClasse>(ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiPartieDeClasse(),
                                                  AErreurMere, {new TVerificateurPartiesVA});
}

TLX_VERIFICATEUR_TABLE(TVerificateurPartieDeClasse, TXiPartieDeClasse)
TLX_OPERATION_VERIFICATEUR_CONCERNES(TVerificateurPartieDeClasse, VerifierLiensSiEleveCommunEntreParties)
