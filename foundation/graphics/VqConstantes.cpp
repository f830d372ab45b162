#include "foundation/graphics/VqConstantes.h"

#include "foundation/text/ChainesRessources.h"

TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurGris, u"Souris")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurArdoise, u"Ardoise")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurTomette, u"Tomette")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurOlive, u"Olive")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurCaramel, u"Caramel")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurIris, u"Iris")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurMenthe, u"Menthe")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurGivre, u"Givré")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurViolette, u"Violette")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurChocolat, u"Chocolat")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurNoisette, u"Noisette")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurAmande, u"Amande")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurBonbon, u"Bonbon")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurMauve, u"Mauve")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurBleuet, u"Bleuet")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurMandarine, u"Mandarine")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurPrairie, u"Prairie")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurFraise, u"Fraise")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurChamois, u"Chamois")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurBanquise, u"Banquise")
TLX_RESOURCESTRING(VqConstantes, RS_VqConstantesCouleurAzur, u"Azur")

namespace {

constexpr TColor Rvb(int ARouge, int AVert, int ABleu) { return TColor(ARouge | AVert << 8 | ABleu << 16); }

struct TypeJeuBrut {
    const TChaineRessource& Nom;
    TColor Couleurs[7];
};

const TypeJeuBrut JeuxBruts[NombreJeuxCouleurs] = {
    {RS_VqConstantesCouleurGris, {Rvb(242, 242, 242), Rvb(229, 229, 229), Rvb(199, 199, 199), Rvb(179, 179, 179),
                               Rvb(153, 153, 153), Rvb(115, 115, 115), Rvb(77, 77, 77)}},
    {RS_VqConstantesCouleurArdoise, {Rvb(241, 240, 255), Rvb(220, 218, 242), Rvb(197, 195, 214), Rvb(173, 171, 187),
                                  Rvb(149, 147, 164), Rvb(109, 107, 130), Rvb(81, 79, 96)}},
    {RS_VqConstantesCouleurTomette, {Rvb(255, 244, 242), Rvb(242, 211, 206), Rvb(229, 189, 184), Rvb(217, 150, 141),
                                  Rvb(191, 107, 96), Rvb(153, 65, 54), Rvb(115, 39, 29)}},
    {RS_VqConstantesCouleurOlive, {Rvb(254, 255, 229), Rvb(241, 242, 194), Rvb(214, 217, 141), Rvb(201, 204, 102),
                                Rvb(175, 179, 62), Rvb(137, 140, 28), Rvb(99, 102, 10)}},
    {RS_VqConstantesCouleurCaramel, {Rvb(255, 249, 242), Rvb(255, 231, 204), Rvb(255, 198, 140), Rvb(255, 178, 102),
                                  Rvb(242, 151, 61), Rvb(191, 105, 19), Rvb(153, 76, 0)}},
    {RS_VqConstantesCouleurIris, {Rvb(242, 244, 255), Rvb(217, 221, 250), Rvb(182, 189, 242), Rvb(145, 157, 242),
                               Rvb(112, 123, 204), Rvb(71, 84, 179), Rvb(42, 54, 140)}},
    {RS_VqConstantesCouleurMenthe, {Rvb(242, 255, 245), Rvb(206, 242, 213), Rvb(184, 229, 193), Rvb(152, 217, 165),
                                 Rvb(105, 191, 122), Rvb(61, 153, 80), Rvb(34, 115, 50)}},
    {RS_VqConstantesCouleurGivre, {Rvb(242, 252, 255), Rvb(206, 234, 242), Rvb(172, 218, 229), Rvb(130, 199, 217),
                                Rvb(86, 170, 191), Rvb(46, 132, 153), Rvb(23, 96, 115)}},
    {RS_VqConstantesCouleurViolette, {Rvb(250, 242, 255), Rvb(236, 216, 249), Rvb(212, 184, 229), Rvb(203, 161, 229),
                                   Rvb(169, 112, 204), Rvb(141, 80, 179), Rvb(93, 38, 128)}},
    {RS_VqConstantesCouleurChocolat, {Rvb(255, 248, 242), Rvb(242, 223, 206), Rvb(229, 189, 161), Rvb(215, 164, 127),
                                   Rvb(191, 130, 86), Rvb(153, 91, 46), Rvb(115, 61, 23)}},
    {RS_VqConstantesCouleurNoisette, {Rvb(255, 247, 229), Rvb(229, 219, 195), Rvb(204, 186, 143), Rvb(200, 174, 113),
                                   Rvb(166, 138, 75), Rvb(126, 97, 28), Rvb(100, 70, 1)}},
    {RS_VqConstantesCouleurAmande, {Rvb(251, 255, 242), Rvb(223, 229, 207), Rvb(198, 209, 170), Rvb(184, 204, 140),
                                 Rvb(146, 166, 99), Rvb(104, 125, 54), Rvb(75, 100, 17)}},
    {RS_VqConstantesCouleurBonbon, {Rvb(255, 242, 249), Rvb(242, 206, 224), Rvb(251, 178, 215), Rvb(251, 147, 200),
                                 Rvb(241, 99, 171), Rvb(222, 44, 133), Rvb(204, 0, 102)}},
    {RS_VqConstantesCouleurMauve, {Rvb(255, 242, 255), Rvb(239, 205, 239), Rvb(222, 161, 223), Rvb(213, 131, 214),
                                Rvb(190, 96, 191), Rvb(161, 31, 164), Rvb(133, 2, 135)}},
    {RS_VqConstantesCouleurBleuet, {Rvb(242, 246, 255), Rvb(198, 213, 252), Rvb(158, 184, 252), Rvb(128, 163, 254),
                                 Rvb(67, 119, 251), Rvb(5, 75, 252), Rvb(0, 59, 153)}},
    {RS_VqConstantesCouleurMandarine, {Rvb(255, 245, 237), Rvb(252, 222, 200), Rvb(251, 199, 161), Rvb(254, 182, 128),
                                    Rvb(253, 146, 67), Rvb(238, 102, 2), Rvb(204, 68, 0)}},
    {RS_VqConstantesCouleurPrairie, {Rvb(229, 255, 229), Rvb(200, 239, 200), Rvb(140, 216, 140), Rvb(109, 208, 109),
                                  Rvb(54, 168, 54), Rvb(23, 115, 23), Rvb(1, 89, 1)}},
    {RS_VqConstantesCouleurFraise, {Rvb(255, 242, 242), Rvb(242, 218, 218), Rvb(242, 170, 170), Rvb(250, 153, 153),
                                 Rvb(231, 85, 85), Rvb(204, 37, 37), Rvb(153, 8, 8)}},
    {RS_VqConstantesCouleurChamois, {Rvb(250, 251, 238), Rvb(237, 238, 215), Rvb(214, 215, 178), Rvb(200, 202, 153),
                                  Rvb(179, 181, 124), Rvb(150, 152, 97), Rvb(124, 126, 81)}},
    {RS_VqConstantesCouleurBanquise, {Rvb(229, 247, 255), Rvb(206, 231, 242), Rvb(163, 207, 227), Rvb(122, 193, 226),
                                   Rvb(79, 180, 227), Rvb(37, 133, 177), Rvb(2, 121, 176)}},
    {RS_VqConstantesCouleurAzur, {Rvb(230, 242, 255), Rvb(194, 216, 243), Rvb(161, 193, 230), Rvb(115, 168, 230),
                               Rvb(63, 133, 212), Rvb(32, 115, 211), Rvb(0, 99, 212)}},
};

std::array<TJeuxCouleurs, NombreJeuxCouleurs> ConstruireJeux() {
    std::array<TJeuxCouleurs, NombreJeuxCouleurs> jeux;
    for (int i = 0; i < NombreJeuxCouleurs; ++i) {
        const TColor* c = JeuxBruts[i].Couleurs;
        jeux[i] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], JeuxBruts[i].Nom};
    }
    return jeux;
}

} // namespace

TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const {
    switch (AFlag) {
    case fcLegere: return CouleurLegere;
    case fcClaire: return CouleurClaire;
    case fcMoyen1: return CouleurMoyen1;
    case fcMoyen2: return CouleurMoyen2;
    case fcFoncee: return CouleurFoncee;
    case fcSombre: return CouleurSombre;
    default: return CouleurLight;
    }
}

bool TJeuxCouleurs::EstVide() const {
    return (CouleurLight | CouleurLegere | CouleurClaire | CouleurMoyen1 | CouleurMoyen2 | CouleurFoncee |
            CouleurSombre) == 0;
}

bool TJeuxCouleurs::MemesCouleurs(const TJeuxCouleurs& A) const {
    return CouleurLight == A.CouleurLight && CouleurLegere == A.CouleurLegere && CouleurClaire == A.CouleurClaire &&
           CouleurMoyen1 == A.CouleurMoyen1 && CouleurMoyen2 == A.CouleurMoyen2 &&
           CouleurFoncee == A.CouleurFoncee && CouleurSombre == A.CouleurSombre;
}

const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursPredefinis() {
    static const std::array<TJeuxCouleurs, NombreJeuxCouleurs> jeux = ConstruireJeux();
    return jeux;
}

const TJeuxCouleurs& JeuCouleurs(int AIndex) {
    return JeuxCouleursPredefinis().at(size_t(AIndex));
}
