#include "tables/schoollife/TableBrv_Dossier.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"

#include <cmath>

TLX_CLASS_IMPL(TXiDossier_Base)
TLX_CLASS_IMPL(TXiDossier)

TXiDossier_Base::TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux,
                                 TXiObjetDossier* AObjets, TXiPersonnel* APersonnels,
                                 TXiProfesseur* AProfesseurs)
    : FActeurs(AActeurs), FEleves(AEleves), FLieux(ALieux), FObjets(AObjets), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
    IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDossier"});
    IndexExtraitEleveDate = DeclarerIndex(false, {u"!EstExtrait", u"NumeroEleve", u"DateDossier"});
    IndexExtraitDateEleve = DeclarerIndex(false, {u"!EstExtrait", u"DateDossier", u"NumeroEleve"});
    IndexTemoin = DeclarerIndex(false, {u"NumeroTemoin"});
    IndexVictime = DeclarerIndex(false, {u"NumeroVictime"});
    IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
    IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
    IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiDossier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FActeurs) {
        DeclarerReferencement(u"NumeroTemoin", FActeurs, true);
        DeclarerReferencement(u"NumeroVictime", FActeurs, true);
    }
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FLieux) DeclarerReferencement(u"NumeroLieuDossier", FLieux, true);
    if (FObjets) DeclarerReferencement(u"NumeroObjetDossier", FObjets, false);
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnel", FPersonnels, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiDossier::RemplirArticleDefaut(TypeDossier& ARecord) {
    TXiDossier_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstExtrait = true;
    ARecord.Deploye = true;
}

TypeEnsembleCardinal TXiDossier::DossiersComportementDePlusDUnAn() {
    const double aujourdhui = std::trunc(double(Date()));
    TypeEnsembleCardinal resultat;
    for (auto p = GetEnumerator(); p.Suivant();) {
        const TypeDossier& d = p.Article();
        if (d.GenreCategorieDossier == CD_Comportement && aujourdhui > double(IncMonth(d.DateDossier, 12)))
            resultat.Add(p.Numero());
    }
    return resultat;
}
