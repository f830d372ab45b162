#include "services/schoollife/ServiceSuiviAbsenceRetard.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TServiceSuiviAbsenceRetard)

void TServiceSuiviAbsenceRetard::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSuiviAbsenceRetard* t = b->XiSuiviAbsenceRetard();
    const TDeclarationService& d = IServiceSuiviAbsenceRetard::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroSuiviAbsenceRetard", t},
                                  {u"ATableauSuivisAbsenceRetard", t},
                                  {u"ATableauSuivis", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroMedia", b->XiMedia()},
                                  {u"ANumeroPersonnel", b->XiPersonnel()},
                                  {u"ANumeroLettreType", b->XiLettreType()},
                                  {u"ANumeroSMSType", b->XiSMSType()}},
                                 {{u"ASuiviAbsenceRetard", t}});
    // The followed element's table is the one of its genre.
    const std::vector<TXiClientServeur_*> parGenre = {b->XiAbsenceEleve(), b->XiRetard(), b->XiAbsenceRepas(),
                                                      b->XiAbsenceInternat()};
    for (const char16_t* p : {u"ANumeroOldNumeroElement", u"ANumeroNewNumeroElement"})
        articles.push_back({u"DupliquerFils", p, nullptr, false, u"AGenreAbsenceRetard", parGenre});
    EnregistrerService(d, TypesDeClientVieScolaire, articles);
}

bool TServiceSuiviAbsenceRetard::SuiviAUnContenu(const TypeSuiviAbsenceRetard& S) {
    return S.Envoi.NumeroMedia != 0 || S.Reponse.NumeroMedia != 0 || S.NumeroLettreType != 0 ||
           S.NumeroSMSType != 0;
}

template <class F>
void TServiceSuiviAbsenceRetard::ModifierSuivi(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeSuiviAbsenceRetard>(Base()->XiSuiviAbsenceRetard(), ANumero,
                                             std::forward<F>(AChangement));
}

void TServiceSuiviAbsenceRetard::Creer(TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSuiviAbsenceRetard()->CreerArticle(ASuiviAbsenceRetard);
}

void TServiceSuiviAbsenceRetard::Modifier(uint32_t ANumero, TypeSuiviAbsenceRetard& ASuivi) {
    TXiSuiviAbsenceRetard* t = Base()->XiSuiviAbsenceRetard();
    TypeSuiviAbsenceRetard r = ASuivi;
    r.Ident = t->IdentDeNumeroVerifie(ANumero);
    t->ModifierArticle(ANumero, r);
}

void TServiceSuiviAbsenceRetard::ModifierMedia(uint32_t N, uint32_t ANumeroMedia) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Envoi.NumeroMedia = ANumeroMedia; });
}
void TServiceSuiviAbsenceRetard::ModifierPersonnel(uint32_t N, uint32_t ANumeroPersonnel) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Envoi.NumeroPersonnel = ANumeroPersonnel; });
}
void TServiceSuiviAbsenceRetard::ModifierDate(uint32_t N, const TDateTime& ADate) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Envoi.Date = ADate; });
}
void TServiceSuiviAbsenceRetard::ModifierInterlocuteur(uint32_t N, const String& AInterlocuteur) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Envoi.Interlocuteur = AInterlocuteur; });
}
void TServiceSuiviAbsenceRetard::ModifierMediaDeReponse(uint32_t N, uint32_t ANumeroMedia) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Reponse.NumeroMedia = ANumeroMedia; });
}
void TServiceSuiviAbsenceRetard::ModifierPersonnelDeReponse(uint32_t N, uint32_t ANumeroPersonnel) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Reponse.NumeroPersonnel = ANumeroPersonnel; });
}
void TServiceSuiviAbsenceRetard::ModifierDateReponse(uint32_t N, const TDateTime& ADate) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Reponse.Date = ADate; });
}
void TServiceSuiviAbsenceRetard::ModifierInterlocuteurReponse(uint32_t N, const String& AInterlocuteur) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Reponse.Interlocuteur = AInterlocuteur; });
}
void TServiceSuiviAbsenceRetard::ModifierCommentaire(uint32_t N, const String& ACommentaire) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Commentaire = ACommentaire; });
}
void TServiceSuiviAbsenceRetard::ModifierDeploiement(uint32_t N, bool ADeploye) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.Deploye = ADeploye; });
}
void TServiceSuiviAbsenceRetard::ModifierPublicationWeb(uint32_t N, bool APublicationWeb) {
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.PublicationWeb = APublicationWeb; });
}

void TServiceSuiviAbsenceRetard::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceSuiviAbsenceRetard::ModifierLettreTypeTableau(std::span<const uint32_t> ANumeros,
                                                                        uint32_t ANumeroLettreType,
                                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSuiviAbsenceRetard(), false, ANumeros, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceSuiviAbsenceRetard::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    VerifierModificationAutorisee(Base()->XiSuiviAbsenceRetard(), N);
    ModifierSuivi(N, [&](TypeSuiviAbsenceRetard& s) { s.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceSuiviAbsenceRetard::ModifierSMSTypeTableau(std::span<const uint32_t> ANumeros,
                                                                     uint32_t ANumeroSMSType,
                                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSuiviAbsenceRetard(), false, ANumeros, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

ComPtr<IResultat> TServiceSuiviAbsenceRetard::DupliquerFils(TypeGenreAbsenceRetard AGenre, uint32_t AAncien,
                                                            uint32_t ANouveau) {
    if (AGenre > GAR_AbsenceInternat) LeverContexteIncorrect();
    TXiSuiviAbsenceRetard* t = Base()->XiSuiviAbsenceRetard();
    EnTransaction([&] {
        for (uint32_t n : t->SuivisDEnregistrement(AAncien, AGenre)) {
            TypeSuiviAbsenceRetard s;
            if (!t->TryLireArticle(n, s) || !SuiviAUnContenu(s)) continue;
            s.NumeroElement = ANouveau;
            uint32_t cree = 0;
            Creer(s, cree);
        }
    });
    return {};
}

void TServiceSuiviAbsenceRetard::Supprimer(uint32_t N) {
    TXiSuiviAbsenceRetard* t = Base()->XiSuiviAbsenceRetard();
    t->VerifierArticle(N, false);
    t->Supprimer(N);
}

ComPtr<IResultat> TServiceSuiviAbsenceRetard::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSuiviAbsenceRetard(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
