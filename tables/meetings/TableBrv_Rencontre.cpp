#include "tables/meetings/TableBrv_Rencontre.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRencontre_Base)
TLX_CLASS_IMPL(TXiRencontre)

TXiRencontre_Base::TXiRencontre_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                                     TXiSessionRencontre* ASessions)
    : FEleves(AEleves), FProfesseurs(AProfesseurs), FSessions(ASessions) {
    IndexSessionEleveProfesseur =
        DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroEleve", u"NumeroProfesseur"});
    IndexEleveSessionProfesseur =
        DeclarerIndex(false, {u"NumeroEleve", u"NumeroSessionRencontre", u"NumeroProfesseur"});
    IndexProfesseurSessionEleve =
        DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroEleve"});
    IndexSessionExtractionEtat =
        DeclarerIndex(false, {u"NumeroSessionRencontre", u"!EstExtraite", u"Etat", u"NonUrgence"});
}

void TXiRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FSessions) DeclarerReferencement(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRencontre_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProfesseur", reserve);
}

void TXiRencontre::RemplirArticleDefaut(TypeRencontre& ARecord) {
    TXiRencontre_Base::RemplirArticleDefaut(ARecord);
    ARecord.Place = PlaceRencontreNonPlacee;
    ARecord.MeilleurePlace = PlaceRencontreNonPlacee;
    ARecord.Duree = 5;
    ARecord.Etat = APoser;
    ARecord.NumeroProfesseur = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0;
    ARecord.VoeuEleve = Souhaite;
    ARecord.VoeuProfesseur = Souhaite;
    ARecord.EstExtraite = true;
    ARecord.EstIndispensable = true;
}

std::vector<uint32_t> TXiRencontre::NumerosRencontresDuProfesseurEnSession(uint32_t AProfesseur,
                                                                           uint32_t ASession) {
    TypeRencontre cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    return IndexProfesseurSessionEleve->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRencontre::NumerosRencontresDeLEleveEnSession(uint32_t AEleve, uint32_t ASession) {
    TypeRencontre cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroSessionRencontre = ASession;
    return IndexEleveSessionProfesseur->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRencontre::NumerosRencontresDeSessionEleveProfesseur(uint32_t ASession,
                                                                              uint32_t AEleve,
                                                                              uint32_t AProfesseur) {
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    cle.NumeroEleve = AEleve;
    cle.NumeroProfesseur = AProfesseur;
    return IndexSessionEleveProfesseur->NumerosCorrespondants(cle, AProfesseur != 0 ? 3 : 2);
}

bool TXiRencontre::DepasseLHeure(uint32_t ARencontre) const {
    TArticle<TypeRencontre>* article;
    if (!TryGetArticle(ARencontre, article)) return false;
    const TypeRencontre& r = article->Contenu();
    if (!FSessions || !FSessions->Existe(r.NumeroSessionRencontre)) return false;
    return uint64_t(r.Place / 60 + 1) * 60 < uint64_t(r.Place) + r.Duree;
}

bool TXiRencontre::EstPlaceeHorsPlage(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) const {
    TArticle<TypeRencontre>* article;
    if (!TryGetArticle(ARencontre, article)) return false;
    const TypeRencontre& r = article->Contenu();
    if (r.Etat != Impose && r.Etat != Pose) return false;
    return r.Place < ADebut || uint64_t(r.Place) + r.Duree > AFin;
}

bool TXiRencontre::EstSansDemande(uint32_t ARencontre) const {
    const TypeRencontre& r = GetArticleExistant(ARencontre)->Contenu();
    return r.VoeuEleve == PasRencontre || r.VoeuProfesseur == PasRencontre ||
           (r.VoeuEleve == Facultatif && r.VoeuProfesseur == Facultatif);
}

int32_t TXiRencontre::PrioriteDesVoeux(uint32_t ARencontre) const {
    const TypeRencontre& r = GetArticleExistant(ARencontre)->Contenu();
    return PrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve);
}

TDateTime TXiRencontre::JourDeLaRencontre(uint32_t ARencontre) const {
    const uint32_t session = GetArticleExistant(ARencontre)->Contenu().NumeroSessionRencontre;
    if (!FSessions) throw EExceptionArticleInexistant(this, ARencontre);
    return FSessions->JourDeLaSession(session);
}

uint32_t TXiRencontre::NombreRencontresIndispensables() const {
    uint32_t nombre = 0;
    for (auto p = GetEnumerator(); p.Suivant();)
        if (p.Article().EstIndispensable) ++nombre;
    return nombre;
}
