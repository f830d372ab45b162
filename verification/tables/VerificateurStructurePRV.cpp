#include "verification/tables/VerificateurStructurePRV.h"

#include "data/verification/ChainageErreurs.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurStructurePRV_Base)
TLX_CLASS_IMPL(TVerificateurStructurePRV)
TLX_CLASS_IMPL(TVerificationStructurePRV)
TLX_CLASS_IMPL(TVerificateurCoherenceNiveauDeStructurePRV)
TLX_CLASS_IMPL(TVerificateurCoherenceRelationsDisciplineDeStructurePRV)
TLX_CLASS_IMPL(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle)
TLX_CLASS_IMPL(TVerificationLiensDeStructurePRV)
TLX_CLASS_IMPL(TVerificateurCoherenceDureeDeStructurePRV)
TLX_CLASS_IMPL(TVerificateurMatiereDeStrcuturePrevisionnelle)
TLX_CLASS_IMPL(TVerificateurSousMatiereDeStrcuturePrevisionnelle)
TLX_VERIFICATEUR_TABLE(TVerificateurStructurePRV, TXiStructurePRV)
TLX_OPERATION_VERIFICATEUR(TVerificateurStructurePRV, VerifierCoherenceDureeDesStructuresPRV)

namespace verificateur_structure_prv {

bool LireStructure(TBaseXiBrv* ABase, uint32_t ANumero, TypeStructurePRV& AStructure) {
    return ABase->XiStructurePRV()->TryLireArticle(ANumero, AStructure);
}

// The structure's links whose relation, when read, answers AIncoherente.
template <class F>
std::vector<uint32_t> LiensIncoherents(TBaseXiBrv* ABase, uint32_t AStructure, F AIncoherente) {
    std::vector<uint32_t> liens;
    TXiRelationStructureMatiereMEF* table = ABase->XiRelationStructureMatiereMEF();
    for (uint32_t lien : table->NumerosRelationsDeLaStructure(AStructure)) {
        TypeRelationStructureMatiereMEF l;
        if (table->TryLireArticle(lien, l) && AIncoherente(l.NumeroRelationMatiereMEF)) liens.push_back(lien);
    }
    return liens;
}

TypeDuree DureeEtablissementDuGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpDedoublee:
        return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite:
        return ARelation.DureeReduiteEtablissement;
    default:
        return ARelation.DureeClasseEtablissement;
    }
}

constexpr TypeGenreStructure GenresStructure[] = {GS_Classe, GS_Groupe};

} // namespace verificateur_structure_prv

void TVerificateurStructurePRV_Base::AjouterVerificateurs() {
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerCorrecteur(new TCorrecteurSuppression(u"NumeroMatiere"));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroNiveau", 0));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroSousMatiere", SansSousMatiere));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroDiscipline", 0));
    DeclarerCorrecteur(new TCorrecteurModification(
        u"NumeroPonderation", base->XiPonderation()->NumeroPonderationStandard()));
}

void TVerificateurStructurePRV::AjouterVerificateurs() {
    TVerificateurStructurePRV_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceNiveauDeStructurePRV);
    AjouterVerificationArticle(new TVerificateurCoherenceRelationsDisciplineDeStructurePRV);
    AjouterVerificationArticle(new TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle);
    AjouterVerificationArticle(new TVerificateurCoherenceDureeDeStructurePRV);
    AjouterVerificationArticle(new TVerificateurMatiereDeStrcuturePrevisionnelle);
    AjouterVerificationArticle(new TVerificateurSousMatiereDeStrcuturePrevisionnelle);
}

void TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV(TBaseXi* ABaseXi,
                                                                       ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurStructurePRV>(base, base->XiStructurePRV(), AErreurMere,
                                                {new TVerificateurCoherenceDureeDeStructurePRV});
}

void TVerificationStructurePRV::SupprimerStructure(uint32_t ANumeroArticle,
                                                   TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    TSuppressionParService::SupprimerAvecNumero<IServiceStructurePRV>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression de la StructurePRV numéro ");
}

void TVerificateurCoherenceNiveauDeStructurePRV::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeStructurePRV s;
    if (!verificateur_structure_prv::LireStructure(base, ANumeroArticle, s)) return;
    for (uint32_t mef : base->XiRelationMatiereMEF()->MEFsDeLaMatiere(s.NumeroMatiere)) {
        TypeMEF m;
        if (base->XiMEF()->TryLireArticle(mef, m) && m.NumeroNiveau == s.NumeroNiveau) return;
    }
    AResultat = TMessageVerification::AvecNumero(u"Cohérence niveau incorrecte  pour la StructurePRV numéro ",
                                                 ANumeroArticle);
}

void TVerificateurCoherenceNiveauDeStructurePRV::Corriger(uint32_t ANumeroArticle,
                                                          TOptionsVerificationArticle& AOptions,
                                                          ComPtr<IErreur>& AResultat) {
    SupprimerStructure(ANumeroArticle, AOptions, AResultat);
}

TVerificateurCoherenceRelationsDisciplineDeStructurePRV::
    TVerificateurCoherenceRelationsDisciplineDeStructurePRV()
    : FListeRelationsParGenre(std::make_unique<std::map<TypeGenreStructure, std::vector<uint32_t>>>()) {}

TVerificateurCoherenceRelationsDisciplineDeStructurePRV::
    ~TVerificateurCoherenceRelationsDisciplineDeStructurePRV() = default;

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Tester(uint32_t ANumeroArticle,
                                                                     TOptionsVerificationArticle&,
                                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FListeRelationsParGenre->clear();
    TBaseXiBrv* base = BaseXiBrv();
    if (!base->XiStructurePRV()->Existe(ANumeroArticle)) return;
    const String texte =
        u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro ";
    std::vector<ComPtr<IErreur>> erreurs;
    for (TypeGenreStructure genre : verificateur_structure_prv::GenresStructure) {
        auto& liens = (*FListeRelationsParGenre)[genre] =
            base->XiRelationDisciplineStructurePRV()->LiensDeStructureDeGenre(ANumeroArticle, genre);
        if (liens.size() !=
            base->XiStructurePRV()->NombreClassesOuGroupes(ANumeroArticle, genre == GS_Groupe))
            erreurs.push_back(TMessageVerification::AvecNumero(texte, ANumeroArticle));
    }
    if (erreurs.size() == 1)
        AResultat = erreurs.front();
    else if (erreurs.size() == 2)
        for (auto& erreur : erreurs)
            AjouterErreurResultat(erreur.get(), AResultat, texte + IntToStr(ANumeroArticle));
}

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Corriger(uint32_t ANumeroArticle,
                                                                       TOptionsVerificationArticle& AOptions,
                                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) return SupprimerStructure(ANumeroArticle, AOptions, AResultat);
    TBaseXiBrv* base = BaseXiBrv();
    auto service = TFournisseurVerification::Service<IServiceRelationDisciplineStructurePRV>(base);
    for (TypeGenreStructure genre : verificateur_structure_prv::GenresStructure) {
        const std::vector<uint32_t>& liens = (*FListeRelationsParGenre)[genre];
        const uint32_t attendus =
            base->XiStructurePRV()->NombreClassesOuGroupes(ANumeroArticle, genre == GS_Groupe);
        if (liens.size() < attendus) {
            const std::vector<uint32_t> disciplines =
                base->XiRelationStructureMatiereMEF()->DisciplinesDeLaStructure(ANumeroArticle);
            if (disciplines.empty()) continue;
            for (uint32_t indice = uint32_t(liens.size()) + 1; indice <= attendus; ++indice) {
                uint32_t cree = 0;
                service->Creer(ANumeroArticle, indice, disciplines.front(), genre, cree);
            }
        } else
            for (size_t i = attendus; i < liens.size(); ++i) service->Supprimer(liens[i]);
    }
    AOptions.Continuer = true;
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Tester(uint32_t ANumeroArticle,
                                                                                TOptionsVerificationArticle&,
                                                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    if (base->XiStructurePRV()->Existe(ANumeroArticle) &&
        base->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(ANumeroArticle).empty())
        AResultat = TMessageVerification::AvecNumero(
            u"Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro ",
            ANumeroArticle);
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Corriger(
    uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerStructure(ANumeroArticle, AOptions, AResultat);
    TBaseXiBrv* base = BaseXiBrv();
    TypeStructurePRV s;
    base->XiStructurePRV()->LireArticle(ANumeroArticle, s);
    auto service = TFournisseurVerification::Service<IServiceRelationStructureMatiereMEF>(base);
    for (uint32_t mef : base->XiMEF()->NumerosParNiveau(s.NumeroNiveau)) {
        for (uint32_t relation : base->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef)) {
            TypeRelationMatiereMEF r;
            if (!base->XiRelationMatiereMEF()->TryLireArticle(relation, r) ||
                r.NumeroMatiere != s.NumeroMatiere || r.ModaliteDElection != s.Modalite ||
                !base->RequetesRelationMatiereMEF()->RelationMatiereMEFUtilisable(relation))
                continue;
            uint32_t cree = 0;
            service->Creer(ANumeroArticle, relation, cree);
        }
    }
    AResultat =
        TMessageVerification::AvecNumero(u"Création relation pour la StructurePRV numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificationLiensDeStructurePRV::Corriger(uint32_t ANumeroArticle,
                                                TOptionsVerificationArticle& AOptions,
                                                ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerStructure(ANumeroArticle, AOptions, AResultat);
    TFournisseurVerification::Service<IServiceRelationStructureMatiereMEF>(BaseXiBrv())
        ->DetacherStructuresTableau(FRelationsStructuresMatiereMef, OOT_ContinuerSiErreur);
    AResultat =
        TMessageVerification::AvecNumero(u"Detachement/Suppression de la StructurePRV ", ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurCoherenceDureeDeStructurePRV::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FRelationsStructuresMatiereMef.clear();
    TBaseXiBrv* base = BaseXiBrv();
    TypeStructurePRV s;
    if (!verificateur_structure_prv::LireStructure(base, ANumeroArticle, s)) return;
    FRelationsStructuresMatiereMef =
        verificateur_structure_prv::LiensIncoherents(base, ANumeroArticle, [&](uint32_t ARelation) {
            TypeRelationMatiereMEF r;
            return base->XiRelationMatiereMEF()->TryLireArticle(ARelation, r) &&
                   !(verificateur_structure_prv::DureeEtablissementDuGenre(r, s.GenreDuree) == s.DureeMEF);
        });
    if (!FRelationsStructuresMatiereMef.empty())
        AResultat = TMessageVerification::AvecNumero(
            u"DureeMEF incohérente avec MatiereMef pour la structurePRV ", ANumeroArticle);
}

namespace verificateur_structure_prv {

// The structure's relations whose subject (their mother's, or their own sub-subject) is not the
// structure's; the message when some are.
void TesterMatieresDesLiens(TVerificationLiensDeStructurePRV& ARegle, uint32_t ANumeroArticle,
                            bool ASousMatiere, const char16_t* ATexte, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    ARegle.FRelationsStructuresMatiereMef.clear();
    TBaseXiBrv* base = ARegle.BaseXiBrv();
    TypeStructurePRV s;
    if (!LireStructure(base, ANumeroArticle, s)) return;
    ARegle.FRelationsStructuresMatiereMef = LiensIncoherents(base, ANumeroArticle, [&](uint32_t ARelation) {
        uint32_t matiere = 0, sousMatiere = 0;
        base->XiRelationMatiereMEF()->MatieresDeLaRelation(ARelation, matiere, sousMatiere);
        return ASousMatiere ? sousMatiere != s.NumeroSousMatiere : matiere != s.NumeroMatiere;
    });
    if (!ARegle.FRelationsStructuresMatiereMef.empty())
        AResultat = TMessageVerification::AvecNumero(ATexte, ANumeroArticle);
}

} // namespace verificateur_structure_prv

void TVerificateurMatiereDeStrcuturePrevisionnelle::Tester(uint32_t ANumeroArticle,
                                                           TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    verificateur_structure_prv::TesterMatieresDesLiens(
        *this, ANumeroArticle, false, u"Matière incohérente avec MatiereMef pour la structurePRV ",
        AResultat);
}

void TVerificateurSousMatiereDeStrcuturePrevisionnelle::Tester(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    verificateur_structure_prv::TesterMatieresDesLiens(
        *this, ANumeroArticle, true, u"Sous-matière incohérente avec MatiereMef pour la structurePRV ",
        AResultat);
}
