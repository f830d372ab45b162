#include "storedtables/conversion/ConvertisseursBasePostLecture.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/DateTime.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

TLX_CLASS_IMPL(TConvertisseurBaseBrvPostLecture)
TLX_CLASS_IMPL(TConvertisseurSuppressionArticlesVidesObsoletes)
TLX_CLASS_IMPL(TConvertisseurGestionAbsenceEleveOuverte)
TLX_CLASS_IMPL(TConvertisseurSousItemB2ISelonConsignesNov2010)
TLX_CLASS_IMPL(TConvertisseurMiseAJourBrevet2012)
TLX_CLASS_IMPL(TConvertisseurPhotosAvant22_0_0)

namespace {

// The row that the search finds deleted in a transaction of its own; none found or a refusal
// leaves the table as it was.
template <class X>
void SupprimerSiExiste(TBaseXiBrv* ABase, X* ATable, TypeArticleVideObsolete AGenre, uint32_t ANumero) {
    if (ATable && ANumero != 0)
        ExecuterDansTransactionPropre(ABase, [&] {
            IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            if (!services || !services->SupprimerArticleVide(ABase, AGenre, ANumero)) ATable->Supprimer(ANumero);
        });
}

} // namespace

// Obsolete empty rows ------------------------------------------------------------------------------

void TConvertisseurSuppressionArticlesVidesObsoletes::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBaseXiBrv || !(FVersion < TypeVersion{16})) return;
    TBaseXiBrv* B = FBaseXiBrv;
    if (FProduit == PVQ_TLX) {
        if (TXiCivilite* t = B->XiCivilite()) SupprimerSiExiste(B, t, AVO_Civilite, t->ChercherParNom(String()));
        if (TXiRegimeEleve* t = B->XiRegimeEleve()) SupprimerSiExiste(B, t, AVO_RegimeEleve, t->RegimeSansLibelle());
        if (TXiDiscipline* t = B->XiDiscipline()) SupprimerSiExiste(B, t, AVO_Discipline, t->ChercherDisciplineSansNom());
    } else if (FProduit == PVQ_VARENTA) {
        if (TXiCivilite* t = B->XiCivilite()) SupprimerSiExiste(B, t, AVO_Civilite, t->ChercherParNom(String()));
        if (TXiNiveau* t = B->XiNiveau()) SupprimerSiExiste(B, t, AVO_Niveau, t->NiveauSansLibelle());
    }
}

TObject* TConvertisseurSuppressionArticlesVidesObsoletes::Creer(TNetBaseBrv* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return new TConvertisseurSuppressionArticlesVidesObsoletes(ANetBase->BaseXiBrv(), base.Produit, base.Version);
}

// Open absences -----------------------------------------------------------------------------------

void TConvertisseurGestionAbsenceEleveOuverte::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* B = FBaseXiBrv;
    TXiAbsenceEleve* absences = B && FBaseAnterieure ? B->XiAbsenceEleve() : nullptr;
    if (!absences || !B->ParametresAnnee() || !B->ParametresGrille() || !B->ParametresLibelle() ||
        !B->RequetesPlaces() || !B->RequetesAbsenceEleve())
        return;
    const TDateTime fin = B->ParametresAnnee()->DerniereDate();
    const uint32_t places = B->ParametresGrille()->PlacesParJour();
    const TDateTime heureFin =
        places ? B->ParametresLibelle()->GetHeureLibelleHoraire(H_Fin, places - 1) : TDateTime(0);
    const int32_t placeFin =
        B->RequetesPlaces()->PlaceDeLaDateHeure(TDateTime(double(DateOf(fin)) - 1 + double(TimeOf(heureFin))));
    const bool anneeFinie = Now() > fin;
    // The open ones first: a change moves the row in the index walked.
    std::vector<uint32_t> ouvertes;
    TypeAbsenceEleve absence;
    for (uint32_t numero : *absences)
        if (absences->TryLireArticle(numero, absence) && absence.PlaceFin == PlaceFinOuverte) ouvertes.push_back(numero);
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    for (uint32_t numero : ouvertes)
        ExecuterDansTransactionPropre(B, [&] {
            if (!absences->TryLireArticle(numero, absence)) return;
            if (services && (anneeFinie ? services->ModifierPlaceFinAbsence(B, numero, uint32_t(placeFin))
                                        : services->ModifierDemiJourneesAbsence(
                                              B, numero, B->RequetesAbsenceEleve()->DecompteAbsence(numero))))
                return;
            if (anneeFinie)
                absence.PlaceFin = uint32_t(placeFin);
            else
                absence.DemiJourneesBulletin = B->RequetesAbsenceEleve()->DecompteAbsence(numero);
            absences->ModifierArticle(numero, absence);
        });
}

TObject* TConvertisseurGestionAbsenceEleveOuverte::Creer(TNetBaseBrv* ANetBase) {
    return new TConvertisseurGestionAbsenceEleveOuverte(ANetBase->BaseXiBrv(),
                                                        TypeBaseInstanciee(ANetBase).Version <
                                                            ANetBase->GetVersionProgramme());
}

// Sub-items of the computer certificate ---------------------------------------------------------

void TConvertisseurSousItemB2ISelonConsignesNov2010::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TXiSousItem* sousItems = FBaseXiBrv ? FBaseXiBrv->XiSousItem() : nullptr;
    TXiCompetence* competences = FBaseXiBrv ? FBaseXiBrv->XiCompetence() : nullptr;
    if (!sousItems || !competences) return;
    static constexpr const char16_t* cDeplacements[][2] = {
        {u"C1.4", u"IC1"}, {u"C1.6", u"IC3"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}};
    for (const auto& deplacement : cDeplacements) {
        const uint32_t sousItem = sousItems->ChercherParCode(deplacement[0]);
        const uint32_t competence = competences->ChercherParIdCompetence(deplacement[1]);
        if (sousItem == 0 || competence == 0) continue;
        ExecuterDansTransactionPropre(FBaseXiBrv, [&] {
            TypeSousItem ligne;
            if (!sousItems->TryLireArticle(sousItem, ligne)) return;
            ligne.NumeroCompetence = competence;
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                !services || !services->ModifierSousItem(FBaseXiBrv, sousItem, ligne))
                sousItems->ModifierArticle(sousItem, ligne);
        });
    }
}

TObject* TConvertisseurSousItemB2ISelonConsignesNov2010::Creer(TNetBaseBrv* ANetBase) {
    return new TConvertisseurSousItemB2ISelonConsignesNov2010(ANetBase->BaseXiBrv());
}

// National exam of 2012 ---------------------------------------------------------------------------

void TConvertisseurMiseAJourBrevet2012::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* B = FBaseXiBrv;
    if (!B || (B->ParametresConfiguration() && B->ParametresConfiguration()->Valeurs().MiseAJourBrevet)) return;

    // The pupils of the exams with history of arts, each pupil on his own.
    if (TXiExamenScolaire* examens = B->XiExamenScolaire(); examens && B->XiEleve()) {
        const TypeOrigineCreationExamenScolaire cDeplacements[][2] = {
            {OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCLV2_SANSOPTION},
            {OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCDPRO_SANSOPTION}};
        for (const auto& deplacement : cDeplacements) {
            const uint32_t ancien = examens->ExamenPredefini(deplacement[0]);
            const uint32_t nouveau = examens->ExamenPredefini(deplacement[1]);
            if (ancien == 0 || nouveau == 0) continue;
            const std::vector<uint32_t> eleves = B->XiEleve()->NumerosElevesDeLExamenScolaire(ancien);
            if (eleves.empty()) continue;
            // Through the pupils' service, all of them in one call (a refusal is left).
            bool parService = false;
            const bool passe = ExecuterDansTransactionPropre(B, [&] {
                IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                parService = services && services->ModifierExamenEleves(B, eleves, nouveau);
            });
            if (parService || !passe) continue;
            for (uint32_t eleve : eleves)
                ExecuterDansTransactionPropre(B, [&] {
                    TypeEleve ligne;
                    if (!B->XiEleve()->TryLireArticle(eleve, ligne)) return;
                    ligne.NumeroExamenScolaire = nouveau;
                    B->XiEleve()->ModifierArticle(eleve, ligne);
                });
        }
    }

    // The exams' meta-subjects, made again from the predefined ones.
    if (TXiRelationExamenScolaireMetaMatiere* liens = B->XiRelationExamenScolaireMetaMatiere()) {
        std::vector<uint32_t> numeros = liens->TousLesNumeros();
        for (uint32_t numero : numeros)
            ExecuterDansTransactionPropre(B, [&] {
                IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                if (!services || !services->SupprimerLienExamenMetaMatiere(B, numero)) liens->Supprimer(numero);
            });
        B->CreerArticlesInitiaux(liens->ClassType(), false);
    }

    // The labels of 2012; an empty text keeps the label.
    if (TXiMetaMatiere* metas = B->XiMetaMatiere()) {
        const struct {
            TypeOrigineCreationMetaMatiere Origine;
            const char16_t* Libelle;
            const char16_t* LibelleLong;
        } cLibelles[] = {
            {OCMM_Pre_SciencesBiologiques, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
             u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES"},
            {OCMM_Pre_SectTechnAgricTert, u"",
             u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES"},
        };
        for (const auto& l : cLibelles) {
            const uint32_t numero = metas->ChercherParOrigine(l.Origine);
            if (numero == 0) continue;
            ExecuterDansTransactionPropre(B, [&] {
                TypeMetaMatiere ligne;
                if (!metas->TryLireArticle(numero, ligne)) return;
                if (*l.Libelle) ligne.Libelle = l.Libelle;
                ligne.LibelleLong = l.LibelleLong;
                if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                    !services || !services->ModifierMetaMatiere(B, numero, ligne))
                    metas->ModifierArticle(numero, ligne);
            });
        }
    }
}

TObject* TConvertisseurMiseAJourBrevet2012::Creer(TNetBaseBrv* ANetBase) {
    return new TConvertisseurMiseAJourBrevet2012(ANetBase->BaseXiBrv());
}

// Photos kept as loose files ----------------------------------------------------------------------

namespace {

// The person written back by the service of its kind.
bool ModifierPersonneConvertie(TBaseXi* B, IOperationsConversionsAnciennes& S, uint32_t N, TypeEleve& P) {
    return S.ModifierEleve(B, N, P);
}
bool ModifierPersonneConvertie(TBaseXi* B, IOperationsConversionsAnciennes& S, uint32_t N, TypeProfesseur& P) {
    return S.ModifierProfesseur(B, N, P);
}
bool ModifierPersonneConvertie(TBaseXi* B, IOperationsConversionsAnciennes& S, uint32_t N, TypePersonnel& P) {
    return S.ModifierPersonnel(B, N, P);
}

// The photo of each person of the table, as the file of the kind's folder named after its ident:
// an external file made of it, named by the person. A missing file, a person who cannot be read
// and a refusal leave the person as it was.
template <class T, class X>
void PhotosDeLaTable(TBaseXiBrv* ABase, X* ATable, const char16_t* ADossier) {
    TXiFichierExterne* fichiers = ABase->XiFichierExterne();
    if (!ATable || !fichiers) return;
    std::vector<uint32_t> numeros = ATable->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        T personne;
        if (!ATable->TryLireArticle(numero, personne)) continue;
        const String relatif = String(ADossier) + u"\\" + FromUtf8(std::to_string(personne.Ident)) + u".jpg";
        const String chemin = fichiers->CheminCompletDuGenre(TConvertisseurPhotosAvant22_0_0::cGenrePhotos, relatif);
        std::error_code erreur;
        if (chemin.empty() || !std::filesystem::is_regular_file(ToUtf8(chemin), erreur)) continue;
        ExecuterDansTransactionPropre(ABase, [&] {
            std::ifstream flux(ToUtf8(chemin), std::ios::binary);
            if (!flux) return;
            const TBytes contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
            TypeEmpreinteMD5 empreinte;
            Md5DeOctets(contenu, empreinte);
            IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            if (services && services->CreerFichierExterne(ABase, relatif, TConvertisseurPhotosAvant22_0_0::cGenrePhotos,
                                                          int64_t(contenu.size()), DigestEnHexa(empreinte),
                                                          personne.NumeroFichierExternePhoto) &&
                ModifierPersonneConvertie(ABase, *services, numero, personne))
                return;
            TypeFichierExterne fichier;
            fichiers->RemplirArticleDefaut(fichier);
            fichier.Genre = TConvertisseurPhotosAvant22_0_0::cGenrePhotos;
            fichier.CheminRelatif = relatif;
            fichier.Taille = int64_t(contenu.size());
            fichier.Checksum = DigestEnHexa(empreinte);
            personne.NumeroFichierExternePhoto = fichiers->CreerArticle(fichier);
            ATable->ModifierArticle(numero, personne);
        });
    }
}

} // namespace

void TConvertisseurPhotosAvant22_0_0::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBaseXiBrv) return;
    PhotosDeLaTable<TypeEleve>(FBaseXiBrv, FBaseXiBrv->XiEleve(), u"ELEVES");
    PhotosDeLaTable<TypeProfesseur>(FBaseXiBrv, FBaseXiBrv->XiProfesseur(), u"ENSEIGNANTS");
    PhotosDeLaTable<TypePersonnel>(FBaseXiBrv, FBaseXiBrv->XiPersonnel(), u"PERSONNELS");
}

TObject* TConvertisseurPhotosAvant22_0_0::Creer(TNetBaseBrv* ANetBase) {
    return new TConvertisseurPhotosAvant22_0_0(ANetBase->BaseXiBrv());
}
