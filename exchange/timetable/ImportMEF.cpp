#include "exchange/timetable/ImportMEF.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ChampImportNiveauTlx.h"
#include "exchange/timetable/ChampImportPonderationTlx.h"
#include "exchange/timetable/ImportMatiere.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

TLX_CLASS_IMPL(TImportMEF)

namespace import_mef {

// The choice modes in their column's spelling, in the enumeration's order.
constexpr const char16_t* Modalites[] = {u"", u"S", u"O", u"F", u"N", u"X"};

} // namespace import_mef

std::vector<TypeViewImportExportChamp> TImportMEF::Colonnes() {
    return {{u"CODE1", u"Code 1", 30},
            {u"CODE2", u"Code 2", 30},
            {u"LIBELLE", u"Libellé", 30},
            {u"LIBELLELONG", u"Libellé long", 30},
            {u"NIVEAU", u"Niveau", 30},
            {u"EFFECTIF", u"Effectif", 30},
            {u"EFFECTIFPARCLASSE", u"Effectf / Classe", 30},
            {u"CODEMATIERE", u"Code", 30},
            {u"LIBELLEMATIERE", u"Libellé", 30},
            {u"PONDERATION", u"Pondération", 30},
            {u"DISCCODE", u"Code", 30},
            {u"DISCLIBELLE", u"Libellé", 30},
            {u"DISCCL", u"Code + Libellé", 30},
            {u"EFFECTIFMATMEF", u"Effectif matière", 30},
            {u"EFFECTIFGROUPEMATMEF", u"Effectif / Groupe", 30},
            {u"DUREECLASSEMATMEF", u"Durée classe", 30},
            {u"DUREEDEDOUBLEEMATMEF", u"Durée dédoublée", 30},
            {u"DUREEREDUITEMATMEF", u"Durée réduite", 30},
            {u"MODELECTIONMATMEF", u"Modalité", 30}};
}

void TImportMEF::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    auto effectif = [](const char16_t* ANom) { return new TChampImportInteger(ANom, false, 0); };
    auto duree = [](const char16_t* ANom) {
        auto* champ = new TChampImportDuree(ANom, false);
        champ->FValMin = TypeDuree(0);
        // An empty cell leaves the stored duration alone.
        champ->FValDefaut = TypeDuree::PlusInfini();
        return champ;
    };
    AjouterChamp(FCode1 = new TChampImportString(u"CODE1", true, 6));
    AjouterChamp(FCode2 = new TChampImportString(u"CODE2", false, 5));
    AjouterChamp(FLibelle = new TChampImportString(u"LIBELLE", false, 6));
    AjouterChamp(FLibLong = new TChampImportString(u"LIBELLELONG", false, 40));
    AjouterChamp(FNiveau = new TChampImportNiveauTlx(u"NIVEAU", false, XiBase()));
    AjouterChamp(FEffectif = effectif(u"EFFECTIF"));
    AjouterChamp(FEffClasse = effectif(u"EFFECTIFPARCLASSE"));
    // The subject and the discipline come whole: a label without its code (or the reverse) is not one.
    FMatiereNom = new TChampImportString(u"LIBELLEMATIERE", true, 30);
    FMatiereCode = new TChampImportString(u"CODEMATIERE", true, 16);
    AjouterChamp(new TChampImport(u"MAT", false, {FMatiereNom, FMatiereCode}));
    AjouterChamp(FPonderation = new TChampImportPonderationTlx(u"PONDERATION", false, PonderationsEnSoixantiemes(XiBase())));
    FDiscCode = new TChampImportString(u"DISCCODE", true, 8);
    FDiscLib = new TChampImportString(u"DISCLIBELLE", false, 15);
    AjouterChamp(new TChampImport(u"DISC", false, {FDiscCode, FDiscLib}));
    AjouterChamp(FDiscCetL = new TChampImportDisciplineTlx(u"DISCCL", false));
    AjouterChamp(FEffMat = effectif(u"EFFECTIFMATMEF"));
    AjouterChamp(FEffGroupe = effectif(u"EFFECTIFGROUPEMATMEF"));
    AjouterChamp(FDureeClasse = duree(u"DUREECLASSEMATMEF"));
    AjouterChamp(FDureeDedouble = duree(u"DUREEDEDOUBLEEMATMEF"));
    AjouterChamp(FDureeReduite = duree(u"DUREEREDUITEMATMEF"));
    AjouterChamp(FModalite = new TChampImportEnumere(u"MODELECTIONMATMEF", false));
    for (const char16_t* m : import_mef::Modalites) FModalite->FListeValeurs.emplace_back(m, nullptr);
}

void TImportMEF::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    if (!FEnSimulation && FRapportDetaille)
        FRapportDetaille->DefinirEntitePrincipale(import_mef_messages::RS_EntiteMEF, u"MEF");
    FNbLigneIgnoree = 0;
}

bool TImportMEF::Donne(TCorrespondanceImport* ACorresp, TChampImport* AChamp) const {
    return ACorresp->EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
}

uint32_t TImportMEF::LienMatiere(uint32_t AMEF, uint32_t AMatiere) {
    TXiRelationMatiereMEF* liens = TableBaseCourante<TXiRelationMatiereMEF>();
    if (!liens) return 0;
    auto chercher = [&]() -> uint32_t {
        for (uint32_t n : liens->NumerosRelationsMatiereDuMEF(AMEF)) {
            TypeRelationMatiereMEF lien{};
            if (liens->TryLireArticle(n, lien) && lien.NumeroMatiere == AMatiere) return n;
        }
        return 0;
    };
    uint32_t numero = chercher();
    if (!numero) {
        if (!CreerParService(&IServiceRelationMatiereMEF::Creer, uint32_t(0), AMatiere, AMEF, false, uint32_t(0)))
            return 0;
        numero = chercher();
    }
    TypeRelationMatiereMEF lien{};
    if (!numero || !liens->TryLireArticle(numero, lien)) return 0;
    if (!lien.CreationManuelle) {
        lien.CreationManuelle = true;
        AppelerService(&IServiceRelationMatiereMEF::ModifierSurModele, numero, lien);
    }
    return numero;
}

bool TImportMEF::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_mef_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    TXiMEF* mefs = TableBaseCourante<TXiMEF>();
    if (!mefs) return false;
    const String code1 = FCode1->FVal, code2 = FCode2->FVal;
    bool cree = false;
    uint32_t mef = mefs->ChercherParCodes(code1, code2);
    if (!mef) {
        const String libelle = FLibelle->FVal.empty() ? code1 : FLibelle->FVal;
        if (CreerParService(&IServiceMEF::Creer, code1, code2, libelle, FLibLong->FVal, true)) {
            mef = mefs->ChercherParCodes(code1, code2);
            cree = mef != 0;
        }
    }
    TypeMEF article{};
    if (!mef || !mefs->TryLireArticle(mef, article)) return false;
    const bool rapport = FRapportDetaille != nullptr;
    if (cree && rapport) AjouterCreationEntite(m::RS_EntiteMEF, mef, {FCode1->Nom(), code1, FCode2->Nom(), code2});
    auto modifie = [&](std::initializer_list<TChampImport*> AChamps, bool AReussi) {
        if (!AReussi || !rapport) return;
        for (TChampImport* c : AChamps)
            if (ACorresp->EstAssocie(c)) AJouterChampModifie(c);
    };

    if (Donne(ACorresp, FNiveau)) {
        const uint32_t niveau = TUtilitaireImport::Instance().ChercherNiveau(FNiveau->FVal);
        if (niveau && niveau != article.NumeroNiveau)
            modifie({FNiveau}, AppelerService(&IServiceMEF::ModifierNiveau, mef, niveau));
    }
    if (Donne(ACorresp, FEffectif) && uint32_t(FEffectif->FVal) != article.EffectifMEF)
        modifie({FEffectif}, AppelerService(&IServiceMEF::ModifierEffectifMEF, mef, uint32_t(FEffectif->FVal)));
    if (Donne(ACorresp, FEffClasse) && uint32_t(FEffClasse->FVal) != article.EffectifParClasse)
        modifie({FEffClasse},
                AppelerService(&IServiceMEF::ModifierEffectifParClasse, mef, uint32_t(FEffClasse->FVal)));

    uint32_t matiere = 0;
    if (Donne(ACorresp, FMatiereNom) && Donne(ACorresp, FMatiereCode)) {
        bool matiereCreee = false;
        matiere = TUtilitaireImport::Instance().ChercherOuCreerMatiere(FMatiereNom->FVal, FMatiereCode->FVal,
                                                                       matiereCreee);
        if (matiereCreee && rapport)
            AjouterCreationEntite(import_matiere_messages::RS_EntiteMatiere, matiere,
                                  {FMatiereNom->Nom(), FMatiereNom->FVal, FMatiereCode->Nom(), FMatiereCode->FVal});
    }
    const uint32_t lien = matiere ? LienMatiere(mef, matiere) : 0;
    TypeRelationMatiereMEF relation{};
    TXiRelationMatiereMEF* liens = TableBaseCourante<TXiRelationMatiereMEF>();
    if (lien && liens && liens->TryLireArticle(lien, relation)) {
        modifie({FMatiereNom, FMatiereCode}, true);
        if (Donne(ACorresp, FPonderation)) {
            bool pondCree = false;
            const uint32_t ponderation =
                ChercherOuCreerPonderation(FPonderation->FNumerateur, FPonderation->FDenominateur, pondCree);
            if (ponderation && ponderation != relation.NumeroPonderation)
                modifie({FPonderation},
                        AppelerService(&IServiceRelationMatiereMEF::ModifierPonderation, lien, ponderation));
        }
        uint32_t discipline = 0;
        bool disciplineCreee = false;
        if (Donne(ACorresp, FDiscCode))
            discipline = TUtilitaireImport::Instance().ChercherOuCreerDiscipline(FDiscCode->FVal, FDiscLib->FVal,
                                                                                 disciplineCreee);
        else if (Donne(ACorresp, FDiscCetL) && !FDiscCetL->FCode.empty())
            discipline = TUtilitaireImport::Instance().ChercherOuCreerDiscipline(FDiscCetL->FCode, FDiscCetL->FLib,
                                                                                 disciplineCreee);
        if (discipline && discipline != relation.NumeroDiscipline)
            modifie({FDiscCode, FDiscLib, FDiscCetL},
                    AppelerService(&IServiceRelationMatiereMEF::ModifierDiscipline, lien, discipline));
        if (Donne(ACorresp, FEffMat) && uint32_t(FEffMat->FVal) != relation.Effectif)
            modifie({FEffMat}, AppelerService(&IServiceRelationMatiereMEF::ModifierEffectif, lien, uint32_t(FEffMat->FVal)));
        if (Donne(ACorresp, FEffGroupe) && uint32_t(FEffGroupe->FVal) != relation.EffectifParGroupe)
            modifie({FEffGroupe}, AppelerService(&IServiceRelationMatiereMEF::ModifierEffectifParGroupe, lien,
                                                 uint32_t(FEffGroupe->FVal)));
        if (Donne(ACorresp, FDureeClasse) && FDureeClasse->FVal != relation.DureeClasseEtablissement)
            modifie({FDureeClasse}, AppelerService(&IServiceRelationMatiereMEF::ModifierDureeClasseEtablissement,
                                                   lien, FDureeClasse->FVal));
        if (Donne(ACorresp, FDureeDedouble) && FDureeDedouble->FVal != relation.DureeDedoubleeEtablissement)
            modifie({FDureeDedouble}, AppelerService(&IServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement,
                                                     lien, FDureeDedouble->FVal));
        if (Donne(ACorresp, FDureeReduite) && FDureeReduite->FVal != relation.DureeReduiteEtablissement)
            modifie({FDureeReduite}, AppelerService(&IServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement,
                                                    lien, FDureeReduite->FVal));
        if (ACorresp->EstAssocie(FModalite)) {
            int32_t rang = -1;
            for (size_t i = 0; i < std::size(import_mef::Modalites); ++i)
                if (AnsiSameText(FModalite->FVal, import_mef::Modalites[i])) rang = int32_t(i);
            if (rang >= 0 && TypeModaliteDElection(rang) != relation.ModaliteDElection)
                modifie({FModalite}, AppelerService(&IServiceRelationMatiereMEF::ModifierModaliteDElection, lien,
                                                    TypeModaliteDElection(rang)));
        }
    }
    if (!cree && rapport && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteMEF, mef);
    return true;
}
