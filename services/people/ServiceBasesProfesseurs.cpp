#include "services/people/ServiceBasesProfesseurs.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"

TLX_CLASS_IMPL(TServiceBasesProfesseurs)

TXiBasesProfesseurs* TServiceBasesProfesseurs::Table() const { return Base()->XiBasesProfesseurs(); }

void TServiceBasesProfesseurs::DeclarerProxies() {
    TXiBasesProfesseurs* t = Table();
    EnregistrerService(IServiceBasesProfesseurs::Declaration(), TypesDeClientPersonnes,
                       {{u"CreerBaseKelvoraProfesseurSurModele", u"ABaseKelvoraProfesseur", t, true},
                        {u"CreerBaseKelvoraProfesseurSurModele", u"ANumeroCree", t},
                        {u"CreerInfosBaseProf", u"ANumeroProfesseur", Base()->XiProfesseur()},
                        {u"CreerInfosBaseProf", u"ANumeroCree", t},
                        {u"ModifierInfosBaseProf", u"ANumeroBasesProfesseurs", t},
                        {u"ModifierInfosBaseProf", u"ABaseKelvoraProfesseur", t, true},
                        {u"SupprimerInfosBaseProf", u"ANumeroBasesProfesseurs", t},
                        {u"SupprimerTableauInfosBaseProf", u"ATableauBasesProfesseurs.Elements", t}});
}

void TServiceBasesProfesseurs::CreerBaseKelvoraProfesseurSurModele(TypeBasesProfesseurs& ABaseKelvoraProfesseur,
                                                                   uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(ABaseKelvoraProfesseur);
}

void TServiceBasesProfesseurs::CreerInfosBaseProf(uint32_t ANumeroProfesseur, uint32_t ANoGeneration,
                                                  TypeVecteurBaseProfesseur AVecteur, TypeGenreImportExport AGenreAction,
                                                  uint32_t ANbDevoirs, uint32_t ANbNotes, uint32_t ANbAppreciations,
                                                  uint32_t ANbOrientationsEleve, const String& ANomExecuteur,
                                                  const TDateTime& ADate, uint32_t& ANumeroCree) {
    // The action indexes the record's counts: one a peer sent beyond them would write past the row.
    VerifierEnumeration(AGenreAction, ExportBaseProfesseur);
    VerifierEnumeration(AVecteur, VBP_Disquette);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    TypeBasesProfesseurs r{};
    Table()->RemplirArticleDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NoGeneration = ANoGeneration;
    r.Vecteur = AVecteur;
    TypeNbInfosRecuperees& infos = r.InfosRecuperees[AGenreAction];
    infos.NbDevoirs = ANbDevoirs;
    infos.NbNotes = ANbNotes;
    infos.NbAppreciations = ANbAppreciations;
    infos.NbOrientationsEleve = ANbOrientationsEleve;
    infos.NomExecuteur = ANomExecuteur;
    infos.Date = ADate;
    ANumeroCree = Table()->CreerArticle(r);
}

void TServiceBasesProfesseurs::ModifierInfosBaseProf(uint32_t ANumeroBasesProfesseurs,
                                                     TypeBasesProfesseurs& ABaseKelvoraProfesseur) {
    TypeBasesProfesseurs stocke;
    Table()->LireArticle(ANumeroBasesProfesseurs, stocke);
    ABaseKelvoraProfesseur.Ident = stocke.Ident;
    Table()->ModifierArticle(ANumeroBasesProfesseurs, ABaseKelvoraProfesseur);
}

void TServiceBasesProfesseurs::SupprimerInfosBaseProf(uint32_t ANumeroBasesProfesseurs) {
    Table()->VerifierArticle(ANumeroBasesProfesseurs, false);
    Table()->Supprimer(ANumeroBasesProfesseurs);
}

ComPtr<IResultat> TServiceBasesProfesseurs::SupprimerTableauInfosBaseProf(std::span<const uint32_t> ATableauBasesProfesseurs,
                                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauBasesProfesseurs, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { SupprimerInfosBaseProf(n); });
}
