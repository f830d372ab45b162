#include "storedtables/tables/NetTableBrv_Historique.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TNetEleveHistorique)
TLX_CLASS_IMPL(TNetHistorique)
TLX_CLASS_IMPL(TNetHistoriqueVRTAvantBrivel)
TLX_CLASS_IMPL(TNetHistoriqueVRTAvant12_0_0)

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetEleveHistorique::ClassInfo, ClassOf<TXiEleveHistorique>(),
                           u"ELEVEHISTORIQUE", base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

namespace {

TypeTablesHistorique TablesDHistorique(TNetXi* ANetTable) {
    auto* historique = dynamic_cast<TXiHistorique*>(ANetTable->Table());
    return historique ? historique->Tables() : TypeTablesHistorique{};
}

TXiClientServeur_* TableEleves(const TypeTablesHistorique& T, TypeGenreEleveHistorique AGenre) {
    return AGenre == EH_EleveHistorique ? static_cast<TXiClientServeur_*>(T.ElevesHistoriques)
                                        : static_cast<TXiClientServeur_*>(T.Eleves);
}
TXiClientServeur_* TableProfesseurs(const TypeTablesHistorique& T, TypeGenreProfesseurHistorique AGenre) {
    return AGenre == PH_ProfesseurHistorique ? static_cast<TXiClientServeur_*>(T.ProfesseursHistoriques)
                                             : static_cast<TXiClientServeur_*>(T.Professeurs);
}
TXiClientServeur_* TableClasses(const TypeTablesHistorique& T, TypeGenreClasseHistorique AGenre) {
    return AGenre == CH_ClasseHistorique ? static_cast<TXiClientServeur_*>(T.ClassesHistoriques)
                                         : static_cast<TXiClientServeur_*>(T.Classes);
}

// The translation of an old ident by the separator of that name: {0, False} without one.
TConvertisseurRessourceHistorique::TypeTranslation TranslaterHistorique(TNetXi* ANetTable, const char16_t* ANom,
                                                                         uint32_t AAncien) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    auto* separateur =
        dictionnaire ? dynamic_cast<TConvertisseurRessourceHistorique*>(dictionnaire->Get(ANom)) : nullptr;
    return separateur ? separateur->TranslaterAvecIndicateur(AAncien)
                      : TConvertisseurRessourceHistorique::TypeTranslation{};
}

// The fields outside the pupil, teacher and class.
template <class S>
void CommunsHistoriqueVersArticle(TNetXi* ANet, const TypeTablesHistorique& T, const S& AStocke,
                                  TypeHistorique& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.IdentHistoriquePere = AStocke.IdentHistoriquePere;
    AArticle.EstPere = AStocke.EstPere;
    AArticle.Annee = AStocke.Annee;
    AArticle.NumeroMatiere = LireReference(ANet, T.Matieres, AStocke.IdentMatiere, false, AErreur);
    AArticle.NumeroMetaMatiere = LireReference(ANet, T.MetaMatieres, AStocke.IdentMetaMatiere, false, AErreur);
    AArticle.NumeroNiveau = LireReference(ANet, T.Niveaux, AStocke.IdentNiveau, false, AErreur);
    AArticle.Occurrence = AStocke.Occurrence;
    AArticle.MoyenneEleve = AStocke.MoyenneEleve;
    AArticle.MoyenneClasse = AStocke.MoyenneClasse;
}

// The pupil of an entry of the marks product's older bases, through the pupils' separator.
void EleveHistoriqueTranslate(TNetXi* ANet, const TypeTablesHistorique& T, uint32_t AAncien,
                              TypeHistorique& AArticle, ComPtr<IResultat>& AErreur) {
    const auto eleve = TranslaterHistorique(ANet, convertisseurs_historique::SSeparationEleve, AAncien);
    AArticle.GenreEleveHistorique = eleve.Indicateur ? EH_EleveHistorique : EH_Eleve;
    AArticle.NumeroEleve =
        LireReference(ANet, TableEleves(T, AArticle.GenreEleveHistorique), eleve.Nouveau, true, AErreur);
}

} // namespace

void TNetHistorique::StockeVersArticle(const TypeNetHistorique& AStocke, TypeHistorique& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    const TypeTablesHistorique t = TablesDHistorique(Net());
    CommunsHistoriqueVersArticle(Net(), t, AStocke, AArticle, AErreur);
    AArticle.GenreEleveHistorique = AStocke.GenreEleveHistorique;
    AArticle.NumeroEleve = LireReference(Net(), TableEleves(t, AStocke.GenreEleveHistorique), AStocke.IdentEleve,
                                         true, AErreur);
    AArticle.GenreProfesseurHistorique = AStocke.GenreProfesseurHistorique;
    AArticle.NumeroProfesseur = LireReference(Net(), TableProfesseurs(t, AStocke.GenreProfesseurHistorique),
                                              AStocke.IdentProfesseur, false, AErreur);
    AArticle.NumeroEtablissement = LireReference(Net(), t.Etablissements, AStocke.IdentEtablissement, false, AErreur);
    AArticle.GenreClasseHistorique = AStocke.GenreClasseHistorique;
    AArticle.NumeroClasse = LireReference(Net(), TableClasses(t, AStocke.GenreClasseHistorique), AStocke.IdentClasse,
                                          false, AErreur);
}

void TNetHistorique::ArticleVersStocke(const TypeHistorique& AArticle, TypeNetHistorique& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    const TypeTablesHistorique t = TablesDHistorique(Net());
    AStocke = TypeNetHistorique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentHistoriquePere = AArticle.IdentHistoriquePere;
    AStocke.EstPere = AArticle.EstPere;
    AStocke.Annee = AArticle.Annee;
    AStocke.GenreEleveHistorique = AArticle.GenreEleveHistorique;
    AStocke.IdentEleve =
        EcrireReference(Net(), TableEleves(t, AArticle.GenreEleveHistorique), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMatiere = EcrireReference(Net(), t.Matieres, AArticle.NumeroMatiere, false, AErreur);
    AStocke.IdentMetaMatiere = EcrireReference(Net(), t.MetaMatieres, AArticle.NumeroMetaMatiere, false, AErreur);
    AStocke.GenreProfesseurHistorique = AArticle.GenreProfesseurHistorique;
    AStocke.IdentProfesseur = EcrireReference(Net(), TableProfesseurs(t, AArticle.GenreProfesseurHistorique),
                                              AArticle.NumeroProfesseur, false, AErreur);
    AStocke.IdentEtablissement = EcrireReference(Net(), t.Etablissements, AArticle.NumeroEtablissement, false, AErreur);
    AStocke.GenreClasseHistorique = AArticle.GenreClasseHistorique;
    AStocke.IdentClasse = EcrireReference(Net(), TableClasses(t, AArticle.GenreClasseHistorique), AArticle.NumeroClasse,
                                          false, AErreur);
    AStocke.IdentNiveau = EcrireReference(Net(), t.Niveaux, AArticle.NumeroNiveau, false, AErreur);
    AStocke.Occurrence = AArticle.Occurrence;
    AStocke.MoyenneEleve = AArticle.MoyenneEleve;
    AStocke.MoyenneClasse = AArticle.MoyenneClasse;
}

void TNetHistoriqueVRTAvantBrivel::StockeVersArticle(const TypeNetHistoriqueVRTAvantBrivel& AStocke,
                                                     TypeHistorique& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    const TypeTablesHistorique t = TablesDHistorique(Net());
    CommunsHistoriqueVersArticle(Net(), t, AStocke, AArticle, AErreur);
    EleveHistoriqueTranslate(Net(), t, AStocke.IdentEleve, AArticle, AErreur);
    AArticle.GenreProfesseurHistorique = AStocke.GenreProfesseurHistorique;
    AArticle.NumeroProfesseur = LireReference(Net(), TableProfesseurs(t, AStocke.GenreProfesseurHistorique),
                                              AStocke.IdentProfesseur, false, AErreur);
    AArticle.NumeroEtablissement = LireReference(Net(), t.Etablissements, AStocke.IdentEtablissement, false, AErreur);
    AArticle.GenreClasseHistorique = AStocke.GenreClasseHistorique;
    AArticle.NumeroClasse = LireReference(Net(), TableClasses(t, AStocke.GenreClasseHistorique), AStocke.IdentClasse,
                                          false, AErreur);
}

void TNetHistoriqueVRTAvant12_0_0::StockeVersArticle(const TypeNetHistoriqueVRTAvant12_0_0& AStocke,
                                                     TypeHistorique& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    const TypeTablesHistorique t = TablesDHistorique(Net());
    CommunsHistoriqueVersArticle(Net(), t, AStocke, AArticle, AErreur);
    EleveHistoriqueTranslate(Net(), t, AStocke.IdentEleve, AArticle, AErreur);
    const auto professeur =
        TranslaterHistorique(Net(), convertisseurs_historique::SSeparationProfesseur, AStocke.IdentProfesseur);
    AArticle.GenreProfesseurHistorique = professeur.Indicateur ? PH_ProfesseurHistorique : PH_Professeur;
    AArticle.NumeroProfesseur = LireReference(Net(), TableProfesseurs(t, AArticle.GenreProfesseurHistorique),
                                              professeur.Nouveau, false, AErreur);
    const auto classe = TranslaterHistorique(Net(), convertisseurs_historique::SSeparationClasse, AStocke.IdentClasse);
    AArticle.GenreClasseHistorique = classe.Indicateur ? CH_ClasseHistorique : CH_Classe;
    AArticle.NumeroClasse =
        LireReference(Net(), TableClasses(t, AArticle.GenreClasseHistorique), classe.Nouveau, false, AErreur);
    AArticle.NumeroEtablissement = LireReference(
        Net(), t.Etablissements,
        TranslaterLecture(Net(), u"SuppressionEtablissementEleveAvantBrivel", AStocke.IdentEtablissement), false,
        AErreur);
}

TNetXi* TInstanciateurHistorique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetHistorique::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetHistoriqueVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetHistoriqueVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiHistorique>(), u"HISTORIQUE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
