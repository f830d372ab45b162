#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiMotifAbsenceRessource_Base)
TLX_CLASS_IMPL(TXiMotifAbsenceRessource)

namespace {

TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifMaladie, u"Maladie")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifGardeEnfant, u"Garde d'enfant")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifEvenementFamilial, u"Evènement familial")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifConvenancePersonnelle, u"Convenance personnelle")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifExamens, u"Examens")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifAutres, u"Autres")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifFormations, u"Formations et concours")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifSyndicat, u"Syndicat")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifFonctionsElectives, u"Fonctions électives")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifReunionsInternes, u"Réunions internes")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifSortiePedagogique, u"Sortie pédagogique")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifActiviteSportive, u"Activité sportive")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifActiviteCulturelle, u"Activité culturelle")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifMetierama, u"Métiérama")
TLX_RESOURCESTRING(TableBrv_MotifAbsenceRessource, RS_MotifStage, u"Stage")

// The statuses for teachers, groups, classes, class parts and rooms.
struct TStatutsMotifStandard {
    TypeStatutMotif PourProfesseurs;
    TypeStatutMotif PourEleves; // groups, classes and class parts
};

struct TMotifStandard {
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const TChaineRessource* Libelle;
    TColor Couleur;
    TStatutsMotifStandard Statuts;
};

} // namespace

TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource() {
    SuivreNumerosReserves(this, std::span<uint32_t>(FMotifsStandards));
}

void TXiMotifAbsenceRessource::Vider() {
    TXiMotifAbsenceRessource_Base::Vider();
    FMotifsStandards.fill(0);
}

bool TXiMotifAbsenceRessource::EstMotifPredefini(uint32_t ANumero) const {
    TArticle<TypeMotifAbsenceRessource>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation != OCMAR_Utilisateur;
}

uint32_t TXiMotifAbsenceRessource::ChercherParLibelle(const String& ALibelle) {
    TypeMotifAbsenceRessource cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

String TXiMotifAbsenceRessource::LibelleMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine) {
    static const TChaineRessource* const libelles[] = {
        &RS_MotifMaladie,           &RS_MotifGardeEnfant,        &RS_MotifEvenementFamilial,
        &RS_MotifConvenancePersonnelle, &RS_MotifExamens,        &RS_MotifAutres,
        &RS_MotifFormations,        &RS_MotifSyndicat,           &RS_MotifFonctionsElectives,
        &RS_MotifReunionsInternes,  &RS_MotifSortiePedagogique,  &RS_MotifActiviteSportive,
        &RS_MotifActiviteCulturelle, &RS_MotifMetierama,         &RS_MotifStage};
    if (AOrigine == OCMAR_Utilisateur || size_t(AOrigine) > std::size(libelles)) return String();
    return LoadResString(*libelles[AOrigine - 1]);
}

void TXiMotifAbsenceRessource::TrouverOuCreerMotifsStandards(bool ARechercheSeule) {
    const TMotifStandard standards[] = {
        {OCMAR_Pre_Maladie, &RS_MotifMaladie, 65535, {Personnel, SMAucun}},
        {OCMAR_Pre_GardeEnfant, &RS_MotifGardeEnfant, 255, {Personnel, SMAucun}},
        {OCMAR_Pre_EvenementFamilial, &RS_MotifEvenementFamilial, 16744576, {Personnel, SMAucun}},
        {OCMAR_Pre_ConvenancePersonnel, &RS_MotifConvenancePersonnelle, 16711680, {Personnel, SMAucun}},
        {OCMAR_Pre_Examens, &RS_MotifExamens, 4259584, {Personnel, SMAucun}},
        {OCMAR_Pre_Autres, &RS_MotifAutres, 16744703, {Personnel, SMAucun}},
        {OCMAR_Pre_FormationEtConcours, &RS_MotifFormations, 16776960, {Administratif, SMAucun}},
        {OCMAR_Pre_Syndicat, &RS_MotifSyndicat, 8421440, {Administratif, SMAucun}},
        {OCMAR_Pre_FunctionsElectives, &RS_MotifFonctionsElectives, 33023, {Administratif, SMAucun}},
        {OCMAR_Pre_ReunionsInternes, &RS_MotifReunionsInternes, 32896, {Administratif, SMAucun}},
        {OCMAR_Pre_SortiePedagogique, &RS_MotifSortiePedagogique, 8388736, {Accompagnateur, AbsEleve}},
        {OCMAR_Pre_ActiviteSportive, &RS_MotifActiviteSportive, 8421376, {Accompagnateur, AbsEleve}},
        {OCMAR_Pre_ActiviteCulturelle, &RS_MotifActiviteCulturelle, 15780518, {Accompagnateur, AbsEleve}},
        {OCMAR_Pre_Metierama, &RS_MotifMetierama, 128, {Accompagnateur, AbsEleve}},
        {OCMAR_Pre_Stage, &RS_MotifStage, 16711935, {SMAucun, AbsEleve}},
    };
    for (const TMotifStandard& s : standards) {
        TypeMotifAbsenceRessource modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LoadResString(*s.Libelle);
        modele.CouleurMotif = s.Couleur;
        modele.StatutMotif[Professeur] = s.Statuts.PourProfesseurs;
        for (TypeGenreRessource genre : {Groupe, Classe, PartieDivision}) modele.StatutMotif[genre] = s.Statuts.PourEleves;
        modele.StatutMotif[Salle] = SMAucun;
        modele.StatutDEP = depAucun;
        SetMotifStandard(
            s.Origine, TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, s.Origine, ARechercheSeule));
    }
}
