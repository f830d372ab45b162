object BoiteSansTitre: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}'#10'\pard' +
    ' Texte d''une bo\''eete simple.\par'#10'}'
  LargeurEditeur = 300
  HauteurEditeur = 60
  Boite.Possible = True
  Boite.Boutons = [VqBFermer]
  TypeCourant = VqBoite
end
