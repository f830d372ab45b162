#include "tables/references/TableBrv_PoleDisciplinaire.h"

#include "tables/pattern/NumerosReserves.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiPoleDisciplinaire_Base)
TLX_CLASS_IMPL(TXiPoleDisciplinaire)

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexCoordinateur = DeclarerIndex(false, {u"NumeroCoordinateur"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiPoleDisciplinaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroCoordinateur", FProfesseurs, true);
}

TXiPoleDisciplinaire::TXiPoleDisciplinaire(TXiProfesseur* AProfesseurs) : TXiPoleDisciplinaire_Base(AProfesseurs) {
    SuivreNumerosReserves(this, {&FNumeroPoleVide});
}

void TXiPoleDisciplinaire::Vider() {
    TXiPoleDisciplinaire_Base::Vider();
    FNumeroPoleVide = 0;
}

void TXiPoleDisciplinaire::SetNumeroPoleVide(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroPoleVide = ANumero;
}

void TXiPoleDisciplinaire::TrouverOuCreerPolesPredefinis(bool ARechercheSeule) {
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationPoleDisciplinaire Origine;
    } Predefinis[] = {
        {u"", OCPD_Vide},
        {u"Pôle artistique", OCPD_Expl_Artistique},
        {u"Pôle littéraire", OCPD_Expl_Litteraire},
        {u"Pôle scientifique", OCPD_Expl_Scientifique},
    };
    for (const auto& p : Predefinis) {
        TypePoleDisciplinaire modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = p.Libelle;
        const uint32_t numero =
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, p.Origine, ARechercheSeule);
        if (p.Origine == OCPD_Vide) SetNumeroPoleVide(numero);
    }
}
