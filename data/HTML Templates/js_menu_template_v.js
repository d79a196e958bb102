// <#JSFILENAME>: a menu of picture buttons, one below another, drawn where this
// script is included. Add it to your page with one line where the menu goes:
//   <script src="<#JSFILENAME>"></script>
// The button pictures are looked for in the folder of this script.
(function () {
  var script = document.currentScript;
  var base = script && script.src ? script.src : document.baseURI;
  var buttons = [];
<#STARTCOPY>
  buttons.push({ link: '<a <#XELID> href="#">', normal: '<#PASIVESHARENAME>', over: '<#ACTIVESHARENAME>', normal2x: '<#PASIVESHARENAME2X>', over2x: '<#ACTIVESHARENAME2X>', caption: '<#BUTTONCAPTION>', id: '<#MENUID>b<#UNIQUESEQ>_<#UNIQUESEQ>' });
<#STOPCOPY>
  var background = '<#XEL_RGB NAME="Menu background" DEFAULT="#FFFFFF">';
  var padding = parseFloat('<#XEL_NUM NAME="Menu padding" DEFAULT="6">') || 0;
  var gap = parseFloat('<#XEL_NUM NAME="Button gap" DEFAULT="3">') || 0;
  var alignment = '<#XEL_LIST NAME="Menu alignment" DEFAULT="left" VALUES="left;center;right">';

  // The link and target the program wrote into the anchor tag of a button.
  function attribute(tag, name) {
    var found = new RegExp('\\s' + name + '="([^"]*)"', 'i').exec(tag);
    return found ? found[1] : '';
  }

  var menu = document.createElement('nav');
  menu.id = '<#MENUID>menu';
  menu.setAttribute('aria-label', 'Menu');
  menu.style.display = 'inline-block';
  menu.style.padding = padding + 'px';
  menu.style.background = background;
  menu.style.textAlign = alignment;

  buttons.forEach(function (button, index) {
    var link = document.createElement('a');
    link.id = button.id;
    link.setAttribute('href', attribute(button.link, 'href') || '#');
    var target = attribute(button.link, 'target');
    if (target) link.target = target;
    // The button that leads to the page being shown marks it as the current page.
    var page = function (address) { return address.split(/[?#]/)[0]; };
    var address = attribute(button.link, 'href');
    var current = address !== '' && address.charAt(0) !== '#' && page(link.href) === page(location.href);
    if (current) link.setAttribute('aria-current', 'page');
    link.style.display = 'block';
    link.style.marginBottom = (index < buttons.length - 1 ? gap : 0) + 'px';

    var img = document.createElement('img');
    var normal = new URL(button.normal, base).href, over = new URL(button.over, base).href;
    // Twice-as-large pictures, when they were written: the browser picks from each set.
    var twice = function (one, two) { return two ? one + ' 1x, ' + new URL(two, base).href + ' 2x' : ''; };
    var normalSet = twice(normal, button.normal2x), overSet = twice(over, button.over2x);
    img.alt = button.caption;
    img.style.border = '0';
    img.style.display = alignment === 'left' ? 'block' : 'inline-block';
    var preload = new Image();
    if (overSet) preload.srcset = overSet;
    preload.src = over;

    // The mouse-over picture while the button is pointed at or focused from the keyboard.
    var pointed = false, focused = false;
    function show() {
      var on = pointed || focused || current;
      if (overSet) img.srcset = on ? overSet : normalSet;
      img.src = on ? over : normal;
    }
    show();
    link.addEventListener('mouseenter', function () { pointed = true; show(); });
    link.addEventListener('mouseleave', function () { pointed = false; show(); });
    link.addEventListener('focus', function () { focused = true; show(); });
    link.addEventListener('blur', function () { focused = false; show(); });

    link.appendChild(img);
    menu.appendChild(link);
  });

  if (script && script.parentNode && script.parentNode !== document.head) {
    script.parentNode.insertBefore(menu, script.nextSibling);
  } else {
    document.addEventListener('DOMContentLoaded', function () {
      document.body.insertBefore(menu, document.body.firstChild);
    });
  }
})();
